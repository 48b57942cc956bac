// The status bar: from the left the menu help line, the calculation monitor and the status text.
#include "platform/controls.h"
#include "platform/window.h"
#include "resources/ids/frame.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/frame.h"
#include "ui/frame/panes.h"

HWND hLowInfo, hCalcMon, hwndLSHelp;

namespace {

constexpr int kStatusTextWidth = 128;

// The children's borders lie on the bar's own, and on each other's.
void PlaceChildren(HWND hwnd) {
    const RECT area = GetClientRect(hwnd);
    const int textLeft = area.right - kStatusTextWidth, monitorLeft = textLeft - InfoHt;
    const auto place = [&](HWND child, int left, int right) {
        MoveWindow(child, {left - 1, -1, std::max(right, left) + 1, area.bottom + 1});
    };
    place(hLowInfo, textLeft, area.right);
    place(hCalcMon, monitorLeft, textLeft - 1);
    place(hwndLSHelp, 0, monitorLeft - 1);
}

void OnCreate(HWND hwnd) {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
    hLowInfo = CreateWindow({"Static", "Ready", kStyle | SS_CENTER, {}, hwnd, kIdStatusText});
    hCalcMon = CreateWindow({"Static", " ", kStyle | SS_CENTER, {}, hwnd, kIdCalcMonitor});
    hwndLSHelp = CreateWindow({kHelpLineClass, "", kStyle, {}, hwnd, kIdMenuHelpLine});
    for (const HWND text : {hLowInfo, hCalcMon}) SetWindowFont(text, sTxFont);
}

}  // namespace

LRESULT LStatusWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: OnCreate(hwnd); return 0;
        case WM_SIZE: PlaceChildren(hwnd); return 0;
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}
