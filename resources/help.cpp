// The help topics.
#include "resources/resources.h"

ResourceSet HelpResources() {
    return {};
}
