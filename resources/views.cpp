// The fuzzification dialogs and the shape icons.
#include "resources/resources.h"

ResourceSet ViewResources() {
    return {};
}
