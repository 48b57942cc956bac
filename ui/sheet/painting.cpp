// Painting a whole worksheet window: the labels, the cells, and the objects over them.
#include "ui/sheet/painting.h"

#include "engine/selection.h"
#include "fuzzy/chk_array.h"
#include "platform/gdi.h"
#include "platform/rect.h"
#include "platform/window.h"
#include "ui/host.h"
#include "ui/sheet/address.h"
#include "ui/sheet/axis.h"
#include "ui/sheet/drag.h"
#include "ui/sheet/draw_tools.h"
#include "ui/sheet/geometry.h"
#include "ui/sheet/highlight.h"

namespace {

// The label strips are as large as this text.
constexpr std::string_view kLabelSample = "12345";

// A sheet that fails this is not painted at all, and its recorded view stays as it was.
bool IsPaintable(const SHEET* sheet) {
    return sheet->QKSheetVer == kSheetVersion && sheet->Rows > 0 && sheet->Rows <= kMaxRows &&
           sheet->Cols > 0 && sheet->Cols <= kMaxCols;
}

// A raised face. The box includes the grid line to its right and below it.
void DrawLabel(HDC hDC, const RECT& box, std::string_view text) {
    if (!RectVisible(hDC, box)) return;
    RECT face{box.left, box.top, box.right - 1, box.bottom - 1};
    FillRect(hDC, box, BShBr);
    // A row or column of size 0 still has a box one pixel wide for its grid line. Its face is
    // empty, so only the line is drawn.
    if (IsRectEmpty(face)) return;
    FillRect(hDC, face, WhtBr);
    // Starting one pixel further in leaves a line of WhtBr at the top and left, while BShBr
    // remains at the right and bottom.
    FillRect(hDC, {face.left + 1, face.top + 1, face.right, face.bottom}, BFcBr);
    DrawText(hDC, text, face, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

// Calls draw(index, start, end) for every row or column that begins before `end`, and returns their number.
template <typename Draw>
int LayOutLabels(const Axis& axis, int end, Draw draw) {
    int index = axis.First();
    for (int start = axis.Origin(); start < end; ++index) {
        // The 1 is the grid line after each row or column. From origin 20 with sizes of 15 and an
        // end of 60, the starts are 20, 36 and 52: three are counted, though the third is cut off.
        const int next = start + axis.Size(index) + 1;
        draw(index, start, next);
        start = next;
    }
    return index - axis.First();
}

void DrawLabels(HWND hWnd, HDC hDC, SHEET* sheet) {
    const SIZE extent = GetTextExtent(hDC, kLabelSample);
    // Recorded before anything is laid out, because the grid begins where the label strips end.
    sheet->RowLblWd = extent.cx;
    sheet->ColLblHt = extent.cy;

    const RECT grid = GetGridRect(hWnd, sheet);
    const SavedDC saved(hDC);
    SetTextColor(hDC, GetSysColor(COLOR_BTNTEXT));
    SetBkMode(hDC, TRANSPARENT);
    DrawLabel(hDC, {0, 0, grid.left, grid.top}, "");
    // Past the last column the labels go on, blank, to the window's edge, and DCols counts these
    // too. DRows does the same for rows.
    sheet->DCols = LayOutLabels(ColumnsOf(sheet), grid.right, [&](int col, int left, int right) {
        DrawLabel(hDC, {left, 0, right, grid.top}, col < kMaxCols ? ColAddr(col) : "");
    });
    sheet->DRows = LayOutLabels(RowsOf(sheet), grid.bottom, [&](int row, int top, int bottom) {
        DrawLabel(hDC, {0, top, grid.left, bottom}, row < kMaxRows ? RowAddr(row) : "");
    });
}

// Every cell is painted empty first, and one more all round, whose borders lie on shared grid lines.
void DrawCells(const SheetCanvas& canvas, const RECT& clip) {
    const Axis columns = ColumnsOf(canvas.sheet), rows = RowsOf(canvas.sheet);
    const auto indexAt = [](const Axis& axis, int pixel) {
        // A pixel beyond the last row or column gives the limit, one more than the highest index.
        // The test below uses that to see whether the area outside the sheet shows.
        return axis.IndexAt(pixel).value_or(axis.Limit());
    };
    // This RECT holds column and row numbers, all inclusive, whereas the clip box excludes its
    // right and bottom edge; hence the 1 taken off there.
    const RECT cells{indexAt(columns, clip.left), indexAt(rows, clip.top), indexAt(columns, clip.right - 1),
                     indexAt(rows, clip.bottom - 1)};
    if (cells.right == kMaxCols || cells.bottom == kMaxRows) {
        FillRect(canvas.hDC, clip, GetSysColorBrush(COLOR_APPWORKSPACE));
    }

    // The grid's pattern is fixed to the sheet, so that it shows no seam after a scroll.
    SetBrushOrg(canvas.hDC, columns.Start(0), rows.Start(0));
    for (int row = std::max(cells.top - 1, 0); row <= std::min(cells.bottom + 1, kMaxRows - 1); ++row) {
        for (int col = std::max(cells.left - 1, 0); col <= std::min(cells.right + 1, kMaxCols - 1); ++col) {
            DrawEmptyCell(canvas, row, col);
        }
    }
    // Texts come after all the backgrounds, since a text may run into neighbouring cells and would
    // be painted over by them.
    const Selected pen(canvas.hDC, NulPn);
    for (int row = cells.top; row <= cells.bottom; ++row) DrawRowTexts(canvas, row, cells.left, cells.right);
}

void DrawGrid(const SheetCanvas& canvas) {
    // Brings back the whole clip region at the end. DrawGraph cuts objects out of it, and the
    // outline and highlight that DrawSheet adds later must still reach those places.
    const SavedDC saved(canvas.hDC);
    IntersectClipRect(canvas.hDC, GetGridRect(canvas.hWnd, canvas.sheet));
    const RECT clip = GetClipBox(canvas.hDC);
    if (IsRectEmpty(clip)) return;
    DrawCells(canvas, clip);
    // The list runs from the topmost object down, as each one drawn is cut out of the clip region
    // for those after it.
    for (const tagGRFDRW& entry : ArraySpan(canvas.sheet->GrfDrH, canvas.sheet->nGrfDr)) {
        DrawGraph(canvas, entry.draw);
    }
}

}  // namespace

void DrawObjectBackground(HDC hDC, const RECT& rect, const GRAPHIC& graphic) {
    const Owned fill(CreateSolidBrush(graphic.pGraph ? graphic.pGraph->bkgndCol : GetSysColor(COLOR_WINDOW)));
    FillRect(hDC, rect, fill);
}

void DrawObjectBorder(HDC hDC, const RECT& rect, const GRAPHIC& graphic) {
    if (!graphic.attr.Any(GraphicAttr::Border)) return;
    // PS_INSIDEFRAME keeps a wide line within the rectangle, so a thick border does not spill onto
    // the cells around it.
    const Owned frame(CreatePen(PS_INSIDEFRAME, graphic.bWidth, RGB(0, 0, 0)));
    const Selected<HPEN> pen(hDC, frame);
    const Selected<HBRUSH> brush(hDC, NulBr);
    Rectangle(hDC, rect);
}

void DrawSheet(HWND hWnd, HDC hDC, SHEET* sheet) {
    if (!IsPaintable(sheet)) return;
    // Comes first, as it records the label sizes and the counts of rows and columns shown. The
    // outline and the highlight come last, or the grid would cover them.
    DrawLabels(hWnd, hDC, sheet);
    DrawGrid({hWnd, hDC, sheet});
    RedrawDragOutline(hWnd, hDC);
    FlipSele(hWnd, hDC, sheet);
}

bool DrawGraph(const SheetCanvas& canvas, int gIndx) {
    const auto [hWnd, hDC, sheet, Printing] = canvas;
    GRAPHIC* graphic = GetGraphic(sheet, gIndx);
    if (!graphic || (Printing && graphic->attr.Any(GraphicAttr::NotPrinted))) return false;
    const RECT rect = *GetGraphRect(hWnd, sheet, gIndx);
    // True all the same: the slot is in use, and the object merely lies outside the clip region.
    if (!RectVisible(hDC, rect)) return true;

    // Printing counts as 0 or 1 here, so on a page the area grows by one unit at the right and
    // bottom: an edge at 200 becomes 201.
    const RECT area{rect.left, rect.top, rect.right + Printing, rect.bottom + Printing};
    DrawObjectBackground(hDC, area, *graphic);
    const int inset = std::max(graphic->bInset, 0);
    const auto drawContents = graphic->type == GraphicType::FuzzyGraph
                                  ? (Printing ? PrintFzGraph : DrawFzGraph)
                                  : (Printing ? PrintMetaGraph : DrawMetaGraph);
    drawContents(hDC, InflateRect(rect, -inset, -inset), graphic, sheet);
    // A graph's picture fills its own background, so the border goes over it.
    DrawObjectBorder(hDC, area, *graphic);
    // Has to precede ExcludeClipRect, after which nothing drawn inside the rectangle would show.
    if (!Printing && GetSeleGraphic(sheet) == gIndx) ActiveGraph(hWnd, hDC, sheet, gIndx);
    ExcludeClipRect(hDC, rect);
    return true;
}
