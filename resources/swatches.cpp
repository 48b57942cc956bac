// The line and fill pickers and the fill patterns.
#include "resources/resources.h"

ResourceSet SwatchResources() {
    return {};
}
