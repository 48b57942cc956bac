// Between the cells of a sheet and the pixels of its window. A grid line of one pixel follows every row and
// column, hidden ones too. GetRowHt, GetColWd, GetCellRect and GetCellDRect are declared in engine/host.h.
#pragma once

#include <optional>

#include "engine/host.h"

// The cell under a point, which may lie beyond the visible part; none left of column A or above row 1. A
// grid line belongs to the cell before it.
std::optional<COORD> InVirtCell(const SHEET* sheet, POINT point);

// The cells that a rectangle of pixels touches. Where its first corner is on no cell that corner is
// (kOffSheet, kOffSheet); where its last is on none, it is the same as the first.
constexpr int kOffSheet = -2;
RECT RectToCell(const SHEET* sheet, const RECT& pixels);

// What GetCellDRect gives for each of the cells from `firstCol` to `lastCol` of one row, in one rectangle and
// with one walk of the row.
RECT GetCellsDRect(HWND hwnd, const SHEET* sheet, int row, int firstCol, int lastCol);

// The pixels of a rectangle of cells.
RECT RectToDisp(HWND hwnd, const SHEET* sheet, const RECT& cells);

// Whether two rectangles of cells share one; never when a coordinate is negative.
bool OverlapRect(const RECT& a, const RECT& b);

// Places a text that was measured from the top left corner of `area` as its DrawText flags ask. A text that
// is smaller than the area takes the area's size; a larger one sticks out.
RECT AlignBound(RECT text, const RECT& area, UINT DTfmt);

// The pixels of the selection; whole rows and columns include their labels. None without selected cells.
std::optional<RECT> GetSeleRect(HWND hwnd, const SHEET* sheet);

// The client area without the label strips.
RECT GetGridRect(HWND hwnd, const SHEET* sheet);
