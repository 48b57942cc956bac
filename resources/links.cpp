// The Links dialogs.
#include "resources/resources.h"

ResourceSet LinkResources() {
    return {};
}
