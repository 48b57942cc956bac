// How the swatches look. Lines and fills are shown in black, whatever colour they are used with.
#include "fuzzy/controls/colctrl.h"
#include "fuzzy/controls/swatch.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/paint.h"
#include "platform/window.h"

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);

void DrawMixed(HDC hDC, const RECT& area, SwatchKind kind) {
    // A colour swatch has a window border already; the others get a box here, set in by the margin
    // so that the focus frame stays clear of it.
    if (kind != SwatchKind::Colour) Rectangle(hDC, InflateRect(area, -kSampleMargin, -kSampleMargin));
    const SIZE extent = GetTextExtent(hDC, "?");
    SetBkMode(hDC, TRANSPARENT);
    // The client area starts at 0, so half of its right edge is the middle: at 40 wide, a text of
    // 8 starts at 20 - 4 = 16.
    TextOut(hDC, area.right / 2 - extent.cx / 2, area.bottom / 2 - extent.cy / 2, "?");
}

// A selected cell's frame is thicker, and grows outward. Returns the rectangle drawn.
RECT DrawSampleBox(HDC hDC, const RECT& area, bool selected, HBRUSH fill) {
    const int frameWidth = selected ? 2 : 1;
    // A frame of 1 is inset by 3 and a frame of 2 by 2, so the inner edge lies 4 from the border
    // either way and the sample does not change size on selection. PS_INSIDEFRAME keeps the
    // thicker pen within the box.
    const int inset = kSampleMargin + 1 - frameWidth;
    const RECT box = InflateRect(area, -inset, -inset);
    const Owned frame(CreatePen(PS_INSIDEFRAME, frameWidth, kInk));
    const Selected pen(hDC, frame);
    const Selected brush(hDC, fill);
    SetBrushOrg(hDC, box.left, box.top);
    Rectangle(hDC, box);
    return box;
}

void DrawLineSample(HDC hDC, const RECT& box, int style, int width) {
    const SavedDC saved(hDC);
    const Owned pen(CreatePen(style, width, kInk));
    SelectObject(hDC, pen);
    // A line thicker than the box is cut off at its edges instead of running into the margin.
    IntersectClipRect(hDC, box);
    const int middle = (box.top + box.bottom) / 2;
    MoveTo(hDC, box.left, middle);
    LineTo(hDC, box.right, middle);
}

void DrawValue(HDC hDC, const RECT& area, const Swatch& swatch) {
    switch (swatch.kind) {
        case SwatchKind::Colour:
            return FillRect(hDC, area, Owned(CreateSolidBrush(static_cast<COLORREF>(swatch.value))));
        case SwatchKind::Brush:
            DrawSampleBox(hDC, area, swatch.selected, Owned(CreateStyleBrush(SignedLow(swatch.value), kInk)));
            return;
        case SwatchKind::Pen:
            const RECT box = DrawSampleBox(hDC, area, swatch.selected, GetStockObject(WHITE_BRUSH));
            return DrawLineSample(hDC, box, SignedLow(swatch.value), SignedHigh(swatch.value));
    }
}

}  // namespace

void PaintSwatch(HWND hwnd, const Swatch& swatch) {
    const PaintDC hDC(hwnd);
    const RECT area = GetClientRect(hwnd);
    if (swatch.mixed) {
        DrawMixed(hDC, area, swatch.kind);
    } else {
        DrawValue(hDC, area, swatch);
    }
    // Drawn last, so that it lies on top of a colour's fill. The brush needs Ck1BM, which
    // InitColCtrl loads.
    if (GetFocus() == hwnd) FrameRect(hDC, area, Owned(CreatePatternBrush(Ck1BM)));
}
