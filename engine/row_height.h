// Automatic row heights, which follow the fonts and the wrapped texts of a row.
#pragma once

#include "engine/sheet.h"

// What the row's entry of `hRHt` should be: a fixed or hidden row's stays. A null window measures on the
// screen.
int ScanRowHeight(HWND hwnd, const SHEET* sheet, int row);

// Stores that for those of the rows that lie in the grid. True when a height changed.
bool UpdateRowHeights(HWND hwnd, SHEET* sheet, int row1, int row2);
