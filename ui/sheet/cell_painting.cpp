// Painting single cells: the grid and borders, and texts, which may run on into empty neighbours.
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "platform/text.h"
#include "ui/host.h"
#include "ui/print/pagination.h"
#include "ui/sheet/drag.h"
#include "ui/sheet/draw_tools.h"
#include "ui/sheet/geometry.h"
#include "ui/sheet/highlight.h"
#include "ui/sheet/painting.h"

namespace {

constexpr std::string_view TooWideErr = "!####";
constexpr int kTextMargin = 2;
constexpr int kFlagWidth = 5;  // kept free in every cell, left of the text
constexpr int kFlagHalfHeight = 4;

constexpr COLORREF kGridColour = RGB(144, 144, 144);

struct TextLayout {
    std::string_view text;
    UINT flags;
    RECT area;  // the cell within its margins
    RECT rect;  // the text, at least as large
};

// Empty for a hidden cell too.
std::string_view VisibleText(const SHEET* sheet, int row, int col) {
    const CELL* cell = GetCellPointer(sheet, row, col);
    if (!cell || GetColWd(sheet, col) == 0 || GetRowHt(sheet, row) == 0) return {};
    return TextOf(cell->RsH ? cell->RsH : cell->TxH);
}

bool HoldsNumber(const CELL* cell) {
    return cell->dType == CellType::Number || cell->dType == CellType::FormulaNumber || IsCellFuzzy(cell);
}

RECT WithGridLines(const RECT& cell) {
    return {cell.left, cell.top, cell.right + 1, cell.bottom + 1};
}

// The cell's font must be selected. With `measure` even a clipped text gets its full size.
TextLayout LayOut(HDC hDC, const SHEET* sheet, int row, int col, bool measure) {
    RECT area = InflateRect(GetCellRect({}, sheet, row, col), -kTextMargin, -kTextMargin);
    area.left += kFlagWidth;
    TextLayout layout{VisibleText(sheet, row, col), GetCellDrawFlags(sheet, row, col), area, area};
    if (!measure && !(layout.flags & (DT_NOCLIP | DT_WORDBREAK))) return layout;

    DrawText(hDC, layout.text, layout.rect, layout.flags | DT_CALCRECT);
    layout.rect = AlignBound(layout.rect, area, layout.flags);
    layout.rect.top = std::max(layout.rect.top, area.top - 1);
    layout.rect.bottom = std::min(layout.rect.bottom, area.bottom + 1);
    return layout;
}

bool FitsItsCell(const TextLayout& layout) {
    return layout.rect.left >= layout.area.left && layout.rect.right <= layout.area.right;
}

// A number is never cut or run on: that could show another value.
void ReplaceIfTooWide(TextLayout& layout) {
    if (FitsItsCell(layout)) return;
    layout = {TooWideErr, (layout.flags & ~DT_RIGHT) | DT_CENTER, layout.area, layout.area};
}

RECT CoveredCells(const SHEET* sheet, int row, int col, const TextLayout& layout) {
    if (FitsItsCell(layout)) return {col, row, col, row};
    const RECT touched = RectToCell(sheet, layout.rect);
    return {std::clamp(touched.left, 0, col), row, std::clamp(touched.right, col, kMaxCols - 1), row};
}

// Those of them that the text reaches before it meets another.
RECT FreeCells(const SHEET* sheet, int row, int col, const RECT& covered) {
    RECT cells{col, row, col, row};
    while (cells.left > covered.left && VisibleText(sheet, row, cells.left - 1).empty()) --cells.left;
    while (cells.right < covered.right && VisibleText(sheet, row, cells.right + 1).empty()) ++cells.right;
    return cells;
}

void DrawFuzzyFlag(HDC hDC, const RECT& text) {
    const int middle = (text.top + text.bottom) / 2, back = text.left - kFlagWidth;
    const POINT corners[] = {
        {back, middle - kFlagHalfHeight}, {text.left, middle}, {back, middle + kFlagHalfHeight}};
    const Selected brush(hDC, FzVFBr);
    Polygon(hDC, corners);
}

// Clears the room up to the grid lines around it, so that on the screen and on paper as much of the lines
// that cross it shows above the text as below. A printed line lies on the dots right of and below the
// pixel that holds it on the screen, so on paper the fill comes in only from the left and the top.
RECT TextFill(const RECT& room, bool Printing) {
    const RECT inside = InflateRect(room, -1, -1);
    return Printing ? RECT{inside.left, inside.top, room.right, room.bottom} : inside;
}

// Records the cells that the text would cover. False when the cell has no text.
bool DrawCellText(const SheetCanvas& canvas, int row, int col, CELL* cell) {
    const auto [hWnd, hDC, sheet, Printing] = canvas;
    cell->DspLim = {col, row, col, row};
    if (VisibleText(sheet, row, col).empty()) return false;

    const SavedDC saved(hDC);
    SelectObject(hDC, CellFont(sheet, row, col));
    TextLayout layout = LayOut(hDC, sheet, row, col, HoldsNumber(cell));
    if (HoldsNumber(cell)) ReplaceIfTooWide(layout);
    cell->DspLim = CoveredCells(sheet, row, col, layout);

    const RECT room = RectToDisp(hWnd, sheet, FreeCells(sheet, row, col, cell->DspLim));
    if (!RectVisible(hDC, room)) return true;
    IntersectClipRect(hDC, room);
    FillRect(hDC, TextFill(room, Printing), BkgBr);
    if (IsCellFuzzy(cell) && GetCellNumFmt(sheet, row, col).numfmt.Any(NumFmt::IdentifyFuzzy)) {
        DrawFuzzyFlag(hDC, layout.rect);
    }
    SetBkMode(hDC, TRANSPARENT);
    DrawText(hDC, layout.text, layout.rect, Printing ? layout.flags : layout.flags & ~DT_NOCLIP);
    return true;
}

void DrawLine(HDC hDC, POINT from, POINT to) {
    MoveTo(hDC, from.x, from.y);
    LineTo(hDC, to.x, to.y);
}

void DrawBorders(HDC hDC, const RECT& cell, Flags<Border> border, bool Printing, bool ShowGrid) {
    if (border.Empty()) return;
    const auto [left, top, right, bottom] =
        Printing ? WithGridLines(cell) : OffsetRect(WithGridLines(cell), -1, -1);
    const Selected pen(hDC, Printing && ShowGrid ? StdPn : ThinPn);
    if (border.Any(Border::Top)) DrawLine(hDC, {left, top}, {right, top});
    if (border.Any(Border::Left)) DrawLine(hDC, {left, top}, {left, bottom});
    if (border.Any(Border::Bottom)) DrawLine(hDC, {left, bottom}, {right, bottom});
    if (border.Any(Border::Right)) DrawLine(hDC, {right, top}, {right, bottom});
}

void DrawGridCell(HDC hDC, const SHEET* sheet, int row, int col, const RECT& cell) {
    SetTextColor(hDC, kGridColour);
    FillRect(hDC, WithGridLines(cell), Ck1Br);
    SetTextColor(hDC, GetSysColor(COLOR_WINDOWTEXT));
    FillRect(hDC, cell, BkgBr);

    const Selected pen(hDC, DotPn);
    const POINT corner{cell.left - 1, cell.top - 1};
    if (IsColPgBreak(sheet, col, false)) DrawLine(hDC, corner, {corner.x, cell.bottom + 1});
    if (IsRowPgBreak(sheet, row, false)) DrawLine(hDC, corner, {cell.right + 1, corner.y});
}

bool IsNearView(const SHEET* sheet, int row, int col) {
    const COORD first = sheet->TopLeft;
    return IsCellInRect({first.col - kFarthestOverflow, first.row,
                         first.col + sheet->DCols + kFarthestOverflow, first.row + sheet->DRows - 1},
                        row, col);
}

// Puts back the highlight and the outline that lay over a repainted cell, to which the context is clipped.
void FixCellSele(HWND hwnd, HDC hDC, const SHEET* sheet) {
    RedrawDragOutline(hwnd, hDC);
    FlipSele(hwnd, hDC, sheet);
}

// Keeps the labels, the objects and the cell's own grid lines from being painted over. False, with nothing
// painted, for a cell without text.
bool RepaintInPlace(HWND hwnd, SHEET* sheet, int row, int col, CELL* cell) {
    const WindowDC dc(hwnd);
    IntersectClipRect(dc, GetGridRect(hwnd, sheet));
    for (int gIndx = 0; gIndx < sheet->nGrf; ++gIndx) {
        if (const std::optional<RECT> object = GetGraphRect(hwnd, sheet, gIndx)) ExcludeClipRect(dc, *object);
    }
    IntersectClipRect(dc, InflateRect(GetCellRect(hwnd, sheet, row, col), -1, -1));
    SelectObject(dc, NulPn);
    if (!DrawCellText({hwnd, dc, sheet}, row, col, cell)) return false;
    FixCellSele(hwnd, dc, sheet);
    return true;
}

}  // namespace

void DrawEmptyCell(const SheetCanvas& canvas, int row, int col) {
    const auto [hWnd, hDC, sheet, Printing] = canvas;
    const RECT cell = GetCellRect(hWnd, sheet, row, col);
    if (!RectVisible(hDC, InflateRect(cell, 1, 1))) return;
    if (Printing) {
        Rectangle(hDC, WithGridLines(cell));
    } else {
        DrawGridCell(hDC, sheet, row, col, cell);
    }
    DrawBorders(hDC, cell, GetCellBdrFmt(sheet, row, col), Printing,
                sheet->PrtParam.format.Any(PrintFormat::Gridlines));
}

void DrawRowTexts(const SheetCanvas& canvas, int row, int firstCol, int lastCol) {
    const RECT cells{std::max(firstCol - kFarthestOverflow, 0), row, lastCol + kFarthestOverflow, row};
    ForEachCell(canvas.sheet, cells, [&](CELL* cell, int, int col) { DrawCellText(canvas, row, col, cell); });
}

std::optional<RECT> SizeCellText(HDC hDC, const SHEET* sheet, int row, int col) {
    if (VisibleText(sheet, row, col).empty()) return std::nullopt;
    const Selected font(hDC, CellFont(sheet, row, col));
    return CoveredCells(sheet, row, col, LayOut(hDC, sheet, row, col, false));
}

// Texts that run over other cells, or are cut off by this one, have to be painted together and in their
// order.
void DrawCell(HWND hwnd, SHEET* sheet, int row, int col) {
    CELL* cell = IsNearView(sheet, row, col) ? GetCellPointer(sheet, row, col) : nullptr;
    const SheetWindow* window = GetSheetWindow(hwnd);
    if (!cell || !window || window->loading || window->flags.Any(SheetFlag::Printing)) return;
    const RECT affected = GetCellDRect(hwnd, sheet, row, col);
    if (affected != GetCellRect(hwnd, sheet, row, col) || !RepaintInPlace(hwnd, sheet, row, col, cell)) {
        InvalidateRect(hwnd, affected, false);
    }
}
