// The menu bar and its accelerators.
#include "resources/resources.h"

ResourceSet MenuResources() {
    return {};
}
