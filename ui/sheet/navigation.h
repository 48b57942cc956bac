// Scrolling a worksheet window, and moving its current cell.
#pragma once

#include "engine/sheet.h"

// Makes `pos` the first row (column) shown, as far as the sheet reaches. Returns the position used.
int VScrollSheet(HWND hwnd, SHEET* sheet, int pos);
int HScrollSheet(HWND hwnd, SHEET* sheet, int pos);

// Commits a pending entry, then makes one cell the selection and the current cell. With `Update` the whole
// window is repainted at once.
void SeleOneCell(HWND hwnd, SHEET* sheet, int row, int col, bool Update);
