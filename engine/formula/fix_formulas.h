// Keeping formulas right when cells move.
#pragma once

#include "engine/sheet.h"

// Rewrites and evaluates every formula of a sheet whose cells and names have already moved, and reports those
// that changed. The lists of dependents are left for FixDependencies to rebuild. `MoveShift` is for a moved
// block, which takes along only the ranges that lie wholly inside it.
void FixFormulas(HWND hwnd, SHEET* sheet, const RegionShift& shift, bool MoveShift = false);
