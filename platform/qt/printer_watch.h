// Notices that the user has chosen another default printer, which the print system does not announce.
#pragma once

#include "platform/types.h"

namespace platform {

// Returns at once. When the default turns out not to be the printer found last, the window is sent
// WM_DEVMODECHANGE, unless it is disabled by then: a job may be under way.
void CheckDefaultPrinter(HWND hwnd);

}  // namespace platform
