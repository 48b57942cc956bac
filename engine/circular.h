// The search for circular references.
#pragma once

#include "engine/sheet.h"
#include "platform/scope_exit.h"

// True when a chain of precedents leads from `cell` to (row, col). Very long chains are not followed.
bool CircularRef(const SHEET* sheet, CELL* cell, int row, int col);

// A promise that, while it lives, the sheet's formulas are registered row by row from the top left. The
// search then need not walk again through what lies wholly behind, which keeps a full pass linear. Should
// the order be broken, only that saving is lost.
class [[nodiscard]] RowOrderSweep : NonCopyable {
public:
    explicit RowOrderSweep(const SHEET* sheet);
    ~RowOrderSweep();
};

// True when the formula at (row, col) depends on itself. `Check` clear only tells the sweep that the formula
// is being registered, and gives false.
bool IsCircular(const SHEET* sheet, CELL* cell, int row, int col, bool Check);
