/*
 * Shows how far a long operation has come. ShowStatus stores the caption, clears SCancel and
 * creates the dialog; each repaint then draws caption, bar and count afresh from the shared
 * variables. The dialog procedure reports back through SCancel, and clears StsWnd when the window
 * is destroyed.
 */
#include "ui/frame/progress_dialog.h"

#include <algorithm>

#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "resources/ids/frame.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/picture_button.h"

HWND StsWnd;
std::int64_t SCur, SMax;
bool SCancel;

namespace {

constexpr SIZE kBar{300, 10};
constexpr int kGap = 10;
constexpr int kNarrowestFill = 2;
constexpr COLORREF kBarColour = RGB(0, 191, 191);
constexpr COLORREF kBarShadow = RGB(0, 127, 127);
constexpr COLORREF kBarHighlight = RGB(0, 255, 255);

std::string capt;

// Returns the text's height. Of one that is too long the end shows, which for a path is the file's name.
int DrawCentred(HDC hDC, const RECT& client, int y, std::string_view text) {
    const SIZE extent = GetTextExtent(hDC, text);
    // In a client 320 wide, a text of 200 starts at min(60, 110) = 60. One of 400 starts at
    // min(-40, -90) = -90, so it ends at 310 and loses its beginning.
    TextOut(hDC, std::min((client.right - extent.cx) / 2, client.right - kGap - extent.cx), y, text);
    return extent.cy;
}

void DrawBar(HDC hDC, const RECT& bar) {
    Rectangle(hDC, InflateRect(bar, 1, 1));
    // Multiplying first keeps the fraction: 50 of 200 gives 300 * 50 / 200 = 75 pixels. An SMax of
    // 0 gives an empty bar, and the clamp holds an SCur beyond SMax to the full width.
    const int width = SMax > 0 ? std::clamp<std::int64_t>(kBar.cx * SCur / SMax, 0, kBar.cx) : 0;
    if (width < kNarrowestFill) return;
    const RECT fill{bar.left, bar.top, bar.left + width, bar.bottom};
    FillRect(hDC, fill, Owned(CreateSolidBrush(kBarColour)));
    DrawBevel(hDC, fill, Owned(CreateSolidBrush(kBarHighlight)), Owned(CreateSolidBrush(kBarShadow)));
}

void DrawStatus(HWND hWnd, HDC hDC) {
    const RECT client = GetClientRect(hWnd);
    SelectObject(hDC, sTxFont);
    SetBkMode(hDC, TRANSPARENT);
    const int top = kGap + DrawCentred(hDC, client, kGap, capt) + kGap, left = (client.right - kBar.cx) / 2;
    DrawBar(hDC, {left, top, left + kBar.cx, top + kBar.cy});
    DrawCentred(hDC, client, top + kBar.cy + kGap, std::to_string(SCur) + " of " + std::to_string(SMax));
}

bool StsDspProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: EnableDlgItem(dialog, IDCANCEL, lParam != 0); return true;
        case WM_PAINT: DrawStatus(dialog, PaintDC(dialog)); return true;
        // Once set, SCancel stays set until the next ShowStatus. An IDCANCEL counts only if the
        // dialog was created with `cancel`.
        case WM_COMMAND: SCancel |= wParam == IDCANCEL && GetDialogParam(dialog) != 0; return true;
        case WM_DESTROY: StsWnd = {}; return true;
        default: return false;
    }
}

}  // namespace

HWND ShowStatus(HWND hWnd, std::string_view caption, bool cancel) {
    // A copy, since painting needs the text after the caller's view may have ended.
    capt = caption;
    SCancel = false;
    StsWnd = CreateDialogParam(kProgressDialog, hWnd, StsDspProc, cancel);
    return StsWnd;
}

void RepaintStatus() {
    InvalidateWindow(StsWnd, true);
    UpdateWindow(StsWnd);
}
