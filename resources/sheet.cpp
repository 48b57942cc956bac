// The dialogs for calculation, insertion, deletion and defined names.
#include "resources/resources.h"

ResourceSet SheetResources() {
    return {};
}
