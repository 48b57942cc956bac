// Inserting, deleting and moving cells, and bringing along everything that points at them.
#pragma once

#include "engine/sheet.h"

// The Insert and Delete commands on the selection of the active window's sheet. They ask which way a block
// shifts and record the undo step; the caller repaints. False when refused, cancelled or failed.
bool DoInsert(SHEET* sheet);
bool DoDelete(SHEET* sheet);

// Makes the references follow a block of rows x cols cells that was moved by (rd, cd) to the selection.
bool DoShift(HWND hwnd, SHEET* sheet, int rd, int cd, int rows, int cols);

// Clears a rectangle and turns the references that lie wholly inside it into "!REF". The selection stays.
bool DoCutRegion(HWND hwnd, SHEET* sheet, const RECT& cells);
