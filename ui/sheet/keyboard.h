// The keys of a worksheet window.
#pragma once

#include "engine/selection.h"

// False for a key that means nothing to a sheet.
bool OnSheetKeyDown(HWND hwnd, SHEET* sheet, int key);

// While an entry is being committed, Enter only beeps: the sheet has the focus by then, and would take it for
// a move. Those pressed meanwhile may still be waiting when the commit ends; they are refused too.
void RefuseWaitingEnters();

// A typed character starts an entry in the current cell.
void OnSheetChar(HWND hwnd, WPARAM character, LPARAM lParam);

// The cell `step` (1 or -1) further on within a block, by columns or by rows, and round again after the last.
COORD NextInBlock(const SeleLimits& block, COORD cell, int step, bool byColumns);
