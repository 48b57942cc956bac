// The Go To command, and how far to scroll for a cell to come into view.
#pragma once

#include "engine/sheet.h"

// True after a jump.
bool GoToCell(HWND hWnd);

// The first row (column) to show so that the given one is the last that fits whole; -1 without a window or a
// sheet, and for an index outside 0 to 4096.
int ToBottom(HWND hWnd, const SHEET* sheet, int row);
int ToRight(HWND hWnd, const SHEET* sheet, int col);
