// The string table.
#include "resources/resources.h"

ResourceSet StringResources() {
    return {};
}
