// The format dialogs.
#include "resources/resources.h"

ResourceSet FormatResources() {
    return {};
}
