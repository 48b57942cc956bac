// The dialogs of page set-up, pagination and printing.
#include "resources/resources.h"

ResourceSet PrintResources() {
    return {};
}
