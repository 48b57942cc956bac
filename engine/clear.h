// Emptying cells: one record, a rectangle, or the selection as the Clear command does.
#pragma once

#include "engine/sheet.h"

// Empties a record in place and releases its external link. It keeps its format, dependents and advise loops.
void ClearCell(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col);

// Clears the selected cells or removes the selected object, and repaints. False when there was nothing to
// clear, or the selection cuts a locked range.
bool ClearSheet(HWND hwnd, SHEET* sheet);

// Clears the selected cells with no check and no repaint. Records that nothing depends on are freed.
void ClearSheetRegion(HWND hwnd, SHEET* sheet);

// The same for a rectangle, which may reach beyond the grid.
void ClearCells(HWND hwnd, SHEET* sheet, const RECT& cells);

// The same for two corners in any order; the selection stays. False unless they enclose part of the sheet.
bool DoClearRegion(HWND hwnd, SHEET* sheet, const RECT& cells);
