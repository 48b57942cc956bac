// The Paste Special dialog.
#include "resources/resources.h"

ResourceSet ClipboardResources() {
    return {};
}
