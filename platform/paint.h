// Drawing in windows. A window keeps its pixels, so what is drawn at any time appears and stays.
#pragma once

#include "platform/scope_exit.h"
#include "platform/types.h"

// A fresh context on the client area. That of the null window, or of a standard control, only measures.
HDC GetDC(HWND hwnd);
void ReleaseDC(HWND hwnd, HDC hdc);

struct PAINTSTRUCT {
    HDC hdc{};
    RECT rcPaint{};  // the bounds of the update region
};

// Takes the update region as the context's clip, and erases it with the class's background if that was
// asked for.
PAINTSTRUCT BeginPaint(HWND hwnd);
void EndPaint(HWND hwnd, const PAINTSTRUCT& paint);

// Add to the update region.
void InvalidateRect(HWND hwnd, const RECT& rect, bool erase);
void InvalidateWindow(HWND hwnd, bool erase);

// Empties the update region, and leaves the pixels as they are.
void ValidateWindow(HWND hwnd);

// Sends WM_PAINT now to the window and to its children, where they are visible and have something to paint.
void UpdateWindow(HWND hwnd);

// Moves the pixels and the pending update region within `area`. Returns the part uncovered, which the
// caller invalidates.
RECT ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT& area);

class [[nodiscard]] WindowDC : NonCopyable {
public:
    explicit WindowDC(HWND hwnd) : hwnd_(hwnd), hdc_(GetDC(hwnd)) {}
    ~WindowDC() { ReleaseDC(hwnd_, hdc_); }
    operator HDC() const { return hdc_; }

private:
    HWND hwnd_;
    HDC hdc_;
};

// The context of one WM_PAINT.
class [[nodiscard]] PaintDC : NonCopyable {
public:
    explicit PaintDC(HWND hwnd) : hwnd_(hwnd), paint_(BeginPaint(hwnd)) {}
    ~PaintDC() { EndPaint(hwnd_, paint_); }
    operator HDC() const { return paint_.hdc; }

private:
    HWND hwnd_;
    PAINTSTRUCT paint_;
};
