#include "ui/sheet/geometry.h"

#include <algorithm>
#include <cstdlib>

#include "engine/selection.h"
#include "engine/store.h"
#include "platform/draw_text.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "platform/window.h"
#include "ui/sheet/axis.h"
#include "ui/sheet/painting.h"

namespace {

// Where a row or column that no sheet has is said to lie.
constexpr int kBeyondWindow = 100;

int ShareOf(int distance, bool whole, bool half) {
    return whole ? distance : half ? distance / 2 : 0;
}

struct PixelSpan {
    int start, end;
};

// Whole columns take the window's full height.
PixelSpan GetSeleRows(HWND hwnd, const SHEET* sheet, const SeleLimits& limits) {
    const RECT area = limits.FullCols ? GetClientRect(hwnd) : RectToDisp(hwnd, sheet, limits.Cells());
    return {area.top, area.bottom};
}

// Whole rows take its full width.
PixelSpan GetSeleCols(HWND hwnd, const SHEET* sheet, const SeleLimits& limits) {
    const RECT area = limits.FullRows ? GetClientRect(hwnd) : RectToDisp(hwnd, sheet, limits.Cells());
    return {area.left, area.right};
}

// The smallest rectangle of cells that holds both.
RECT SpanCells(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The cells that the cell's text covered when it was last painted, or the cell alone when it has no record.
RECT PaintedCover(const SHEET* sheet, int row, int col) {
    const CELL* cell = GetCellPointer(sheet, row, col);
    return cell ? cell->DspLim : RECT{col, row, col, row};
}

}  // namespace

int GetRowHt(const SHEET* sheet, int row) {
    return row >= 0 && row < sheet->Rows ? std::abs(sheet->hRHt[row]) : sheet->StdRowHt;
}

int GetColWd(const SHEET* sheet, int col) {
    return col >= 0 && col < sheet->Cols ? std::abs(sheet->hCWd[col]) : sheet->StdColWd;
}

RECT GetCellRect(HWND hwnd, const SHEET* sheet, int row, int col) {
    if (row < 0 || col < 0) return {};
    const int left = col < kMaxCols ? ColumnsOf(sheet).Start(col) : GetClientRect(hwnd).right + kBeyondWindow;
    const int top = row < kMaxRows ? RowsOf(sheet).Start(row) : GetClientRect(hwnd).bottom + kBeyondWindow;
    return {left, top, left + GetColWd(sheet, col), top + GetRowHt(sheet, row)};
}

RECT GetCellDRect(HWND hwnd, const SHEET* sheet, int row, int col) {
    return GetCellsDRect(hwnd, sheet, row, col, col);
}

// A text never leaves its row, so only that row can hold others that cover the cells. What each cell covered
// at the last paint holds the cell itself, so together they make one unbroken span, and a text that met any
// of them meets that span: one walk of the row serves all the cells.
RECT GetCellsDRect(HWND hwnd, const SHEET* sheet, int row, int firstCol, int lastCol) {
    if (row < 0 || firstCol < 0) return {};
    RECT cells{firstCol, row, lastCol, row};
    RECT reference = PaintedCover(sheet, row, firstCol);
    const auto takeIn = [&cells](const RECT& more) {
        cells.left = std::min(cells.left, more.left);
        cells.right = std::max(cells.right, more.right);
    };
    const WindowDC dc(hwnd);
    for (int col = firstCol; col <= lastCol; ++col) {
        reference = SpanCells(reference, PaintedCover(sheet, row, col));
        if (const auto measured = SizeCellText(dc, sheet, row, col)) takeIn(*measured);
    }
    ForEachCell(sheet, {0, row, sheet->BotRight.col, row}, [&](const CELL* other, int, int) {
        if (OverlapRect(other->DspLim, reference)) takeIn(other->DspLim);
    });
    return RectToDisp(hwnd, sheet, cells);
}

std::optional<COORD> InVirtCell(const SHEET* sheet, POINT point) {
    const std::optional<int> col = ColumnsOf(sheet).IndexAt(point.x), row = RowsOf(sheet).IndexAt(point.y);
    return col && row ? std::optional(COORD{*col, *row}) : std::nullopt;
}

RECT RectToCell(const SHEET* sheet, const RECT& pixels) {
    const COORD first = InVirtCell(sheet, {pixels.left, pixels.top}).value_or(COORD{kOffSheet, kOffSheet});
    const COORD last = InVirtCell(sheet, {pixels.right, pixels.bottom}).value_or(first);
    return {first.col, first.row, last.col, last.row};
}

RECT RectToDisp(HWND hwnd, const SHEET* sheet, const RECT& cells) {
    if (cells.left < 0 || cells.top < 0) return GetCellRect(hwnd, sheet, cells.bottom, cells.right);
    const RECT a = GetCellRect(hwnd, sheet, cells.top, cells.left);
    const RECT b = GetCellRect(hwnd, sheet, cells.bottom, cells.right);
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool OverlapRect(const RECT& a, const RECT& b) {
    return std::min({a.left, a.top, a.right, a.bottom, b.left, b.top, b.right, b.bottom}) >= 0 &&
           a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

RECT AlignBound(RECT text, const RECT& area, UINT DTfmt) {
    if (text.left != area.left || text.top != area.top) return text;
    text.right = std::max(text.right, area.right);
    text.bottom = std::max(text.bottom, area.bottom);
    const int dx = area.right - text.right, dy = area.bottom - text.bottom;
    return OffsetRect(text, ShareOf(dx, DTfmt & DT_RIGHT, DTfmt & DT_CENTER),
                      ShareOf(dy, DTfmt & DT_BOTTOM, DTfmt & DT_VCENTER));
}

std::optional<RECT> GetSeleRect(HWND hwnd, const SHEET* sheet) {
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits) return std::nullopt;
    const auto [top, bottom] = GetSeleRows(hwnd, sheet, *limits);
    const auto [left, right] = GetSeleCols(hwnd, sheet, *limits);
    return RECT{left, top, right, bottom};
}

RECT GetGridRect(HWND hwnd, const SHEET* sheet) {
    const RECT client = GetClientRect(hwnd);
    return {ColumnsOf(sheet).Origin(), RowsOf(sheet).Origin(), client.right, client.bottom};
}
