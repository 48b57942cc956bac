// The Paste Function dialog.
#include "resources/resources.h"

ResourceSet FormulaResources() {
    return {};
}
