// The frame's dialogs, icons and button pictures.
#include "resources/resources.h"

ResourceSet FrameResources() {
    return {};
}
