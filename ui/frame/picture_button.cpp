/*
 * Paints push buttons from a DRAWITEMSTRUCT. Both button functions save the context, have
 * DrawBlankButton paint the frame and face, then draw their picture or text around the centre of
 * the rectangle it returns. Since DrawBlankButton leaves its clip and colours in the context, a
 * caller needs a SavedDC before calling it.
 */
#include "ui/frame/picture_button.h"

#include "platform/gdi.h"
#include "platform/rect.h"
#include "ui/sheet/draw_tools.h"

namespace {

constexpr int kBevel = 2;

// Leaves the context clipped to the face, with the colours of what goes on it. Returns where that is centred.
RECT DrawBlankButton(const DRAWITEMSTRUCT& item) {
    const HDC hDC = item.hDC;
    const RECT face = InflateRect(item.rcItem, -1, -1);
    FrameRect(hDC, item.rcItem, BlkBr);
    FillRect(hDC, face, LtGBr);
    SetBkColor(hDC, GetSysColor(COLOR_BTNFACE));
    SetTextColor(hDC, GetSysColor(item.itemState & ODS_DISABLED ? COLOR_BTNSHADOW : COLOR_BTNTEXT));
    // A pressed button gets no bevel. Its content moves right and down by kBevel, while the clip
    // stays on the unmoved face and so protects the frame.
    if (item.itemState & ODS_SELECTED) {
        IntersectClipRect(hDC, face);
        return OffsetRect(face, kBevel, kBevel);
    }
    DrawBevel(hDC, face, WhtBr, GryBr);
    IntersectClipRect(hDC, InflateRect(face, -kBevel, -kBevel));
    return face;
}

}  // namespace

void DrawBevel(HDC hDC, const RECT& rect, HBRUSH light, HBRUSH dark) {
    const RECT in = InflateRect(rect, -kBevel, -kBevel);
    const SavedDC saved(hDC);
    SelectObject(hDC, NulPn);
    // Each shade is an L of six corners that runs out along the outer rectangle and back along the
    // inner one. Both share the bottom-left and top-right ends.
    const auto shade = [&](HBRUSH brush, POINT outer, POINT inner) {
        const POINT corners[] = {{rect.left, rect.bottom}, outer, {rect.right, rect.top},
                                 {in.right, in.top},       inner, {in.left, in.bottom}};
        SelectObject(hDC, brush);
        Polygon(hDC, corners);
    };
    shade(light, {rect.left, rect.top}, {in.left, in.top});
    shade(dark, {rect.right, rect.bottom}, {in.right, in.bottom});
}

void DrawCustButton(const DRAWITEMSTRUCT& item, HBITMAP picture) {
    const SavedDC saved(item.hDC);
    const RECT face = DrawBlankButton(item);
    const SIZE size = GetObject(picture);
    // In a face from 1 to 41, a picture 32 wide starts at 1 + 20 - 16 = 5.
    BitBlt(item.hDC, face.left + RectWidth(face) / 2 - size.cx / 2,
           face.top + RectHeight(face) / 2 - size.cy / 2, picture);
}

void DrawTextButton(const DRAWITEMSTRUCT& item, std::string_view text, HFONT font) {
    const SavedDC saved(item.hDC);
    RECT face = DrawBlankButton(item);
    SelectObject(item.hDC, font);
    DrawText(item.hDC, text, face, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}
