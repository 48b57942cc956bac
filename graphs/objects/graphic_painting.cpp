// Playing the pictures of objects, on the screen and on the printer, and marking the selected one.
#include "graphs/objects/graphic_painting.h"

#include "graphs/objects/fuzzy_graph.h"
#include "graphs/render/graph_picture.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "ui/sheet/draw_tools.h"

namespace {

// Draws objects by playing metafiles stretched to their rectangles. A fuzzy graph's picture is
// rendered on first use and kept in the object, apart for screen and printer, until it is dropped;
// a pasted picture brings its own.
void PlayGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet, HMETAFILE GRAPHIC::*cache) {
    if (!FuzzyGraphOf(graphic)) return;
    // A reference to the member, so that a new picture is stored in the object for the next call.
    HMETAFILE& picture = graphic->*cache;
    if (!picture) picture = FzGToMFile(hDC, sheet, graphic);
    PlayStretched(hDC, Dr, picture);
}

}  // namespace

void PlayStretched(HDC hDC, const RECT& Dr, HMETAFILE picture, SIZE natural) {
    // Converted while the caller's mapping still holds; the clipping below is in the caller's
    // units too and must also precede the new mapping.
    const RECT pixels = LPtoDP(hDC, Dr);
    if (!picture || IsRectEmpty(Dr) || IsRectEmpty(pixels)) return;
    const SavedDC saved(hDC);
    IntersectClipRect(hDC, Dr);
    // The extents set below take effect in this mode. A natural size of 200 by 100 on 400 by 300
    // pixels scales by 2 across and 3 down.
    SetMapMode(hDC, MM_ANISOTROPIC);
    SetWindowOrg(hDC, 0, 0);
    SetWindowExt(hDC, natural.cx, natural.cy);
    SetViewportOrg(hDC, pixels.left, pixels.top);
    SetViewportExt(hDC, RectWidth(pixels), RectHeight(pixels));
    PlayMetaFile(hDC, picture);
}

void DrawFzGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet) {
    PlayGraph(hDC, Dr, graphic, sheet, &GRAPHIC::hGraph);
}

void PrintFzGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet) {
    PlayGraph(hDC, Dr, graphic, sheet, &GRAPHIC::hGraphP);
}

void DrawMetaGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET*) {
    if (graphic && graphic->type == GraphicType::Picture)
        PlayStretched(hDC, Dr, graphic->hGraph, {RectWidth(graphic->rGraph), RectHeight(graphic->rGraph)});
}

// The page's own mapping takes sheet pixels to the printer's, so a picture needs nothing more there.
void PrintMetaGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet) {
    DrawMetaGraph(hDC, Dr, graphic, sheet);
}

void ActiveGraph(HWND hwnd, HDC hDC, const SHEET* sheet, int gIndx) {
    const std::optional<RECT> rect = GetGraphRect(hwnd, sheet, gIndx);
    if (!rect) return;
    const SavedDC saved(hDC);
    SelectObject(hDC, BlkBr);
    SelectObject(hDC, BdrPn);

    constexpr int kMark = 4;
    const POINT middle{(rect->left + rect->right) / 2 - kMark / 2,
                       (rect->top + rect->bottom) / 2 - kMark / 2};
    for (const int y : {rect->top, middle.y, rect->bottom - kMark}) {
        for (const int x : {rect->left, middle.x, rect->right - kMark}) {
            // Three by three positions without the middle one leave eight marks.
            if (POINT{x, y} != middle) Rectangle(hDC, {x, y, x + kMark, y + kMark});
        }
    }
    // Rectangle fills with the selected brush, and the one used for the marks would cover the
    // object.
    SelectObject(hDC, NulBr);
    Rectangle(hDC, *rect);
}
