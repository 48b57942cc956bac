#include "ui/frame/picture_button.h"

#include "platform/gdi.h"
#include "platform/rect.h"
#include "ui/sheet/draw_tools.h"

namespace {

constexpr int kBevel = 2;

}  // namespace

void DrawBevel(HDC hDC, const RECT& rect, HBRUSH light, HBRUSH dark) {
    const RECT in = InflateRect(rect, -kBevel, -kBevel);
    const SavedDC saved(hDC);
    SelectObject(hDC, NulPn);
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
    const HDC hDC = item.hDC;
    const SavedDC saved(hDC);
    const bool pressed = item.itemState & ODS_SELECTED;
    const RECT face = InflateRect(item.rcItem, -1, -1);
    FrameRect(hDC, item.rcItem, BlkBr);
    FillRect(hDC, face, LtGBr);
    if (!pressed) DrawBevel(hDC, face, WhtBr, GryBr);

    const SIZE size = GetObject(picture);
    const int shift = pressed ? kBevel : 0;
    IntersectClipRect(hDC, pressed ? face : InflateRect(face, -kBevel, -kBevel));
    SetBkColor(hDC, GetSysColor(COLOR_BTNFACE));
    SetTextColor(hDC, GetSysColor(item.itemState & ODS_DISABLED ? COLOR_BTNSHADOW : COLOR_BTNTEXT));
    BitBlt(hDC, face.left + RectWidth(face) / 2 - size.cx / 2 + shift,
           face.top + RectHeight(face) / 2 - size.cy / 2 + shift, picture);
}
