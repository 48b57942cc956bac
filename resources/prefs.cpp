// The preference dialogs and Go To.
#include "resources/resources.h"

ResourceSet PrefsResources() {
    return {};
}
