// Scrolling a worksheet window, and moving its current cell.
#pragma once

#include <functional>

#include "engine/sheet.h"
#include "ui/sheet/axis.h"

// Makes `pos` the first row (column) shown, as far as the sheet reaches. Returns the position used.
int VScrollSheet(HWND hwnd, SHEET* sheet, int pos);
int HScrollSheet(HWND hwnd, SHEET* sheet, int pos);

// The first row (column) to show for the cell to be shown whole, with as little scrolling as it takes.
int FirstToShowWhole(HWND hwnd, const SHEET* sheet, Direction direction, COORD cell);

// Scrolls as little as it takes for the cell to be shown whole, or to begin at the top left when it is
// larger than the window.
void ScrollIntoView(HWND hwnd, SHEET* sheet, COORD cell);

// Carries out what the user asked of a scroll bar.
void OnScrollBar(HWND hwnd, SHEET* sheet, Direction direction, WPARAM code, int thumb);

// Lets both bars run a little beyond the used extent, and always past the present position.
void UpdateScrollBars(HWND hwnd, const SHEET* sheet);

// Commits a pending entry, and then has `change` move the selection or the current cell while the highlight
// is off. False, with nothing changed, when the entry has to wait.
bool ChangeSelection(HWND hwnd, SHEET* sheet, const std::function<void()>& change);

// Makes one cell the selection and the current cell, in that way. With `Update` the whole window is repainted
// at once.
void SeleOneCell(HWND hwnd, SHEET* sheet, int row, int col, bool Update);
