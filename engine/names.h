// The defined names of a sheet. They compare without regard to case.
#pragma once

#include <string_view>

#include "engine/sheet.h"

// Defines a name, or points an existing one elsewhere. A cell name takes the rectangle's top left corner.
// After a failure the list is as it was.
bool AddName(SHEET* sheet, std::string_view name, RefType type, const RECT& cells);

// False when there is no such name.
bool RemoveName(SHEET* sheet, std::string_view name);

// The entry whose whole text this is, or null.
const tagQKNAME* FindName(const SHEET* sheet, std::string_view name);

// The first name of exactly this cell, or null.
const char* FindCellName(const SHEET* sheet, int row, int col);

constexpr RECT NamedCells(const tagQKNAME& entry) {
    return {entry.c1, entry.r1, entry.c2, entry.r2};
}

// Frees every name and the list.
void KillSheetNames(SHEET* sheet);

// Where a named block, or the print area, lies after a structure change; none when it was deleted. With
// `MoveShift` it follows only when it lies wholly in the cells that move.
std::optional<RECT> ShiftedBlock(RECT cells, const RegionShift& shift, bool MoveShift = false);

void FixNameList(SHEET* sheet, const RegionShift& shift, bool MoveShift = false);

// The Define Names command: drops the undo step, runs the dialog, and recalculates after a change.
void DefineNames(HWND hwnd);

// The Paste Name command. Returns the dialog's result.
int PasteName(HWND hwnd);
