// Where a paste lands: what was copied is repeated to fill the selection, which must be a multiple of it.
#pragma once

#include <optional>

#include "engine/selection.h"

// The cells that a source of this shape fills; where the source lay does not matter. Whole rows and columns
// stay whole. A move is never repeated. None without selected cells and, after a message, when it does not
// fit.
std::optional<SeleLimits> FitPasteRegion(const SHEET* dest, const SeleLimits& source, bool isMove);

void SelectPasteRegion(SHEET* dest, const SeleLimits& region);

// Grows the grid and releases the locked ranges that will be overwritten. False, after a message and with no
// cell changed, when the region cuts such a range or the grid cannot grow.
bool PrepareForContents(HWND hwnd, SHEET* dest, const RECT& cells);

// Shows the outcome of a paste at once.
void RepaintAfterPaste(HWND hwnd, SHEET* dest);
