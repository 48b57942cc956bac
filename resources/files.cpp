// The dialogs of the file commands.
#include "resources/resources.h"

ResourceSet FileResources() {
    return {};
}
