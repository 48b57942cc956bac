// Where every change of a value is reported: it starts recalculation and the advises to linked programs.
#pragma once

#include <vector>

#include "engine/sheet.h"

// Posts the cell's advises and marks the sheet changed. With `Ripple` the cell is also queued, so that its
// dependents follow, unless the sheet is calculated by hand. `cell` may be null.
void CellChanged(HWND hwnd, SHEET* sheet, const CELL* cell, int row, int col, bool Ripple);

// The same for one of many cells that a command fills or empties. It is queued only when something depends on
// it: thousands of idle entries would keep the next real change waiting for minutes.
void BulkCellChanged(HWND hwnd, SHEET* sheet, const CELL* cell, int row, int col);

// Drops a graph's cached pictures and posts the object's advises. Accepts a null object.
void GraphicChanged(HWND hwnd, SHEET* sheet, int gIndx, GRAPHIC* theGraph, bool redraw);

// Has the cell, and whatever its text covers, painted again.
void InvalidateCell(HWND hwnd, const SHEET* sheet, int row, int col);

// Starts the window's calculation timer, or lets it run a tick longer.
void StartCalcTimer(HWND hwnd);

// A cell's value from before it is evaluated again.
struct SavedValue {
    double value;
    CellType type;
    std::vector<MShipPt> points;
};

SavedValue SetValSame(const CELL* cell);

// Texts are not compared: a caller must take a text result as changed, or compare it itself.
bool ValSame(const CELL* cell, const SavedValue& saved);
