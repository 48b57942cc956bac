// Who depends on whom. A formula lists its precedents; each of those cells lists the formula as a dependent.
#pragma once

#include <span>
#include <vector>

#include "engine/sheet.h"

// The cells that a precedent covers. A range with reversed corners covers none.
constexpr RECT PrecedentCells(const DEPEND& precedent) {
    const COORD last = precedent.type == RefType::Range ? precedent.cell2 : precedent.cell;
    return {precedent.cell.col, precedent.cell.row, last.col, last.row};
}

std::span<const DEPEND> Precedents(const CELL* cell);

bool InIDpOnList(std::span<const DEPEND> precedents, int row, int col);

// Forgets a formula's precedents, and leaves the dependents lists of those cells alone.
void KillPrecedents(CELL* cell);

// Adding is true also for an entry that was there; removing is false for one that was not. Graphic object g
// registers as (~g, ~g).
bool AddDpOnMe(CELL* cell, int row, int col);
bool RemoveDpOnMe(CELL* cell, int row, int col);
bool AddDpOnTick(SHEET* sheet, int row, int col);
bool RemoveDpOnTick(SHEET* sheet, int row, int col);

// Registers the formula at (row, col) with its precedents, which it creates, and with the clock list. With
// `Check` it stops, and is false, at the first precedent from which the formula can be reached. A formula
// over a huge area is listed once, in the sheet, and creates nothing.
bool UpdateDpCrefs(SHEET* sheet, CELL* cell, int row, int col, bool Check);

// The formulas and graphs that depend on a position.
std::vector<COORD> DependentsOf(const SHEET* sheet, int row, int col);

// Takes a formula's registration back.
void RemoveDpCrefs(SHEET* sheet, const CELL* cell, int row, int col);

// True when every precedent of the formula lists it. For diagnostics.
bool CheckDpCrefs(const SHEET* sheet, const CELL* cell, int row, int col);

// Rebuilds the clock list and every dependents list from the precedents. Graphs must register again.
void FixDependencies(SHEET* sheet);
