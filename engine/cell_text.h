// From entered text to a cell's value, and from the value to the text that the cell shows.
#pragma once

#include <string_view>

#include "engine/sheet.h"

// Classifies the entered text as a date or time, a number, a formula (which is evaluated) or plain text, and
// sets the value, type, format and display text to suit. A cell without entered text stays as it is.
CellType CheckText(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col);

// Rebuilds the display text from the type, the value and the format in force.
void ValtoText(const SHEET* sheet, CELL* cell, int row, int col);

// Replaces a cell's contents as typing would, and reports the change. It records no undo step and draws
// nothing. `bulk` is for one of many: see BulkCellChanged. Null when the cell or its text cannot be made.
CELL* EnterCellText(HWND hwnd, SHEET* sheet, int row, int col, std::string_view text, bool bulk = false);
