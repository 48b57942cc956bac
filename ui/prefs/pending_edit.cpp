// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "platform/controls.h"
[[gnu::weak]] bool EditHasForeignText(HWND edit) {
    return {};
}
