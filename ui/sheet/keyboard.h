// The keys of a worksheet window.
#pragma once

#include "engine/selection.h"

// False for a key that means nothing to a sheet.
bool OnSheetKeyDown(HWND hwnd, SHEET* sheet, int key);

// A typed character starts an entry in the current cell.
void OnSheetChar(HWND hwnd, WPARAM character, LPARAM lParam);

// The cell `step` (1 or -1) further on within a block, by columns or by rows, and round again after the last.
COORD NextInBlock(const SeleLimits& block, COORD cell, int step, bool byColumns);
