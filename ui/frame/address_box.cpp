// The box that names the current cell, or describes the selection.
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/panes.h"

// Paints LBStr centred on a single line in the small status font. The text is shared with the rest
// of the program; whoever changes it must also invalidate the window, as painting only reads it.
// Creating the window empties it.
std::string LBStr;

namespace {

void OnPaint(HWND hwnd) {
    const PaintDC dc(hwnd);
    SelectObject(dc, sTxFont);
    SetBkMode(dc, TRANSPARENT);
    RECT area = GetClientRect(hwnd);
    DrawText(dc, LBStr, area, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

}  // namespace

LRESULT InfoWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: LBStr.clear(); return 0;
        case WM_PAINT: OnPaint(hwnd); return 0;
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}
