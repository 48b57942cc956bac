// The dialogs of graphs, pictures and the gallery.
#include "resources/resources.h"

ResourceSet GraphResources() {
    return {};
}
