// The display pane: a chart of fixed logical size, stretched over the window.
#include "graphs/views/display_pane.h"

#include "graphs/views/chart.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "ui/frame/app_objects.h"

// Paints the pane by fitting a 350 by 160 logical area to the client area, so the chart stretches
// with the window; without a current number nothing is drawn.
void DrawQkFzDsp(HWND hWnd, HDC hDC) {
    constexpr SIZE kLogicalSize{350, 160};
    if (!gQKFzDsp) return;
    const RECT client = GetClientRect(hWnd);
    const SavedDC saved(hDC);
    // The mode comes first, since the extents are ignored in the fixed mapping modes.
    SetMapMode(hDC, MM_ANISOTROPIC);
    SetWindowExt(hDC, kLogicalSize.cx, kLogicalSize.cy);
    SetViewportExt(hDC, client.right, client.bottom);
    NewFuzOut(hDC, gQKFzDsp, {.font = SmFont, .nAttr = gQKFzAttr});
}

LRESULT QKFzDspProc(HWND hWnd, UINT iMessage, WPARAM wParam, LPARAM lParam) {
    if (iMessage != WM_PAINT) return DefWindowProc(hWnd, iMessage, wParam, lParam);
    DrawQkFzDsp(hWnd, PaintDC(hWnd));
    return 0;
}
