// Paints a sheet and its parts, in its window or on a printed page. DrawCell and DrawSele are declared in
// engine/host.h.
#pragma once

#include <optional>

#include "engine/cell_format.h"
#include "engine/host.h"

// A sheet and where it is being drawn. Cells lie as GetCellRect says, on a page as in the window.
struct SheetCanvas {
    HWND hWnd;
    HDC hDC;
    SHEET* sheet;
    bool Printing = false;
};

// Paints what lies in the context's clip box, and records the view in the sheet.
void DrawSheet(HWND hWnd, HDC hDC, SHEET* sheet);

// The background, grid lines, page breaks and borders of a cell. On a page, the grid is drawn with the
// context's pen and brush.
void DrawEmptyCell(const SheetCanvas& canvas, int row, int col);

// A text from more columns away than this does not run into view, nor on to a page.
constexpr int kFarthestOverflow = 10;

// The texts of a row that show in the columns firstCol to lastCol, also those that run in from either side
// from up to kFarthestOverflow columns away. Fuzzy flags are outlined with the context's pen.
void DrawRowTexts(const SheetCanvas& canvas, int row, int firstCol, int lastCol);

// Paints an object and takes it out of the clip region, so that the first one drawn stays on top. False for
// a free slot and, on a page, for an object that is not to be printed.
bool DrawGraph(const SheetCanvas& canvas, int gIndx);

// Behind an object: a graph's own background, or the window's. The border goes on after the contents.
void DrawObjectBackground(HDC hDC, const RECT& rect, const GRAPHIC& graphic);
void DrawObjectBorder(HDC hDC, const RECT& rect, const GRAPHIC& graphic);

// The cells that a cell's text would cover if its neighbours were empty; none when it has no text.
std::optional<RECT> SizeCellText(HDC hDC, const SHEET* sheet, int row, int col);
