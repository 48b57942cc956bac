// The library's message box, and centring.
#include "fuzzy/controls/misc.h"

#include "platform/message_box.h"
#include "platform/rect.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "platform/window.h"
#include "resources/ids/strings.h"

// Just wraps the arguments for VQLError, which a caller that already holds a va_list can use
// directly.
int QLError(HWND hwnd, UINT bFlags, int id, ...) {
    std::va_list arguments;
    va_start(arguments, id);
    const int button = VQLError(hwnd, bFlags, id, arguments);
    va_end(arguments);
    return button;
}

int VQLError(HWND hwnd, UINT bFlags, int id, std::va_list arguments) {
    // The loaded string is the format, so the arguments must match its placeholders in number,
    // order and type.
    return MessageBox(hwnd, VSprintf(LoadString(id).c_str(), arguments), LoadString(kStrAppName), bFlags);
}

void CenterWindow(HWND hWnd) {
    const RECT rect = GetWindowRect(hWnd);
    // On a screen 1024 wide, a window 300 wide gets 512 - 150 = 362.
    const int left = GetSystemMetrics(SM_CXSCREEN) / 2 - RectWidth(rect) / 2;
    const int top = GetSystemMetrics(SM_CYSCREEN) / 2 - RectHeight(rect) / 2;
    MoveWindow(hWnd, OffsetRect(rect, left - rect.left, top - rect.top));
}
