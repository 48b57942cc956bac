/*
 * Draws the selection by inversion, so the same call made twice leaves the pixels as they were. To
 * take a highlight away, FlipSele must run while the selection, the current cell and the scroll
 * position are still those it was drawn with. DrawSeleDiff needs no such pair of calls: it
 * compares the rectangles before and after the corner moves.
 */
#include "ui/sheet/highlight.h"

#include "engine/selection.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "ui/sheet/geometry.h"

namespace {

// The highlight takes in the grid lines round the selection. Empty when there is none.
RECT HighlightRect(HWND hWnd, const SHEET* sheet) {
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits || hWnd != hwndActive) return {};
    RECT allowed = GetGridRect(hWnd, sheet);
    if (limits->FullCols) allowed.top = 0;
    if (limits->FullRows) allowed.left = 0;
    return IntersectRect(InflateRect(*GetSeleRect(hWnd, sheet), 1, 1), allowed);
}

}  // namespace

void FlipSele(HWND hWnd, HDC hDC, const SHEET* sheet) {
    const RECT highlight = HighlightRect(hWnd, sheet);
    if (IsRectEmpty(highlight)) return;
    InvertRect(hDC, highlight);

    // The current cell keeps its own colours, inside a frame.
    const RECT hot = InflateRect(GetCellRect(hWnd, sheet, sheet->Hot.row, sheet->Hot.col), -1, -1);
    InvertRect(hDC, IntersectRect(hot, GetGridRect(hWnd, sheet)));
}

void DrawSele(HWND hwnd, SHEET* sheet) {
    FlipSele(hwnd, WindowDC(hwnd), sheet);
}

void DrawSeleDiff(HWND hWnd, SHEET* sheet, int row, int col) {
    const RECT before = HighlightRect(hWnd, sheet);
    sheet->BRSele = {col, row};
    const RECT after = HighlightRect(hWnd, sheet);

    const WindowDC dc(hWnd);
    // Pixels in both rectangles keep their state. When B to D grows to B to F, only E and F are
    // inverted; shrinking back restores them.
    ExcludeClipRect(dc, IntersectRect(before, after));
    InvertRect(dc, before);
    InvertRect(dc, after);
}
