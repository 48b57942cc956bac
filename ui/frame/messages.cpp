// The program's message box.
#include "engine/host.h"
#include "fuzzy/controls/misc.h"

int MPError(HWND hwnd, UINT bFlags, int id, ...) {
    std::va_list arguments;
    va_start(arguments, id);
    // Reads the arguments through the list, so va_end has to wait until it returns.
    const int button = VQLError(hwnd, bFlags, id, arguments);
    va_end(arguments);
    return button;
}
