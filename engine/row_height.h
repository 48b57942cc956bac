// Automatic row heights, which follow the fonts and the wrapped texts of a row.
#pragma once

#include "engine/sheet.h"

// Measures those of the rows that lie in the grid into `hRHt`; a fixed or hidden row's entry stays. A null
// window measures on the screen. True when a height changed.
bool UpdateRowHeights(HWND hwnd, SHEET* sheet, int row1, int row2);
