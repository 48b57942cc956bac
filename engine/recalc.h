// Recalculation: the change list worked off on a timer, the clock functions, and the passes over a sheet.
#pragma once

#include "engine/sheet.h"

constexpr int CalcCount = 10;  // entries of the change list for each tick
constexpr int CalcRate = 500;  // milliseconds between ticks
constexpr int CalcTmo = 180;   // ticks before the user is asked whether to go on

// The work of a worksheet window's calculation timer, and of the clock timer that the frame posts to it.
// Both do nothing while the engine is busy.
void CalcTick(HWND hwnd);
void ClockTick(HWND hwnd);

// Works off at most CalcCount entries. `Show` names each step in the status line.
void CalcSome(HWND hwnd, SHEET* sheet, bool Show);

// Works the whole list off at once. When that takes very long the user is asked, and may drop the rest.
void DrainChanges(HWND hwnd);

// Evaluate every formula, or those with external references. `UpdDpd` registers them again; `Lock` drains
// the change list afterwards. False without a sheet.
bool CalcAll(HWND hwnd, bool UpdDpd, bool Lock);
bool CalcExtRefs(HWND hwnd, bool UpdDpd);

// Evaluates and registers the formulas of a rectangle. False when it is empty.
bool CalcRect(HWND hwnd, SHEET* sheet, const RECT& cells);

// Evaluates and registers the formulas of a sheet that was loaded without a pass. Linked cells keep their
// stored values. CellChanged does this when the window's `dependenciesMissing` is set.
void BuildDependencies(HWND hwnd);

// Evaluates one formula after its external data changed.
void QuickCalcCell(HWND hwnd, SHEET* sheet, int row, int col);

// The same, but while links are being repaired it also stores the rewritten formula.
void RecalculateCell(HWND hwnd, SHEET* sheet, int row, int col);

// The Calculation Preferences command.
void SetAutocalc(HWND hwnd);

// Whether the window's formulas are refused when they depend on themselves.
bool ChecksCircularRefs(HWND hwnd);

// Says in the status line that nothing is being calculated.
void ShowReady();
