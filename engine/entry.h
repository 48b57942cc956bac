// Moving text between the current cell and the formula edit pane.
#pragma once

#include <string_view>

#include "engine/sheet.h"

// The edit control, or null while the current cell is a fuzzy constant, which has an editor of its own.
extern HWND hActiveEdit;

// The length of the text that was loaded. While it is 0 the arrow keys move the cell cursor, not the caret.
extern int gEditIniLen;

// The current cell is a member of a locked range, and not its anchor.
extern bool HCLocked;

// Commits the pane's text to the current cell, when the user changed it. False when that has to wait for a
// calculation step; the pane is then left as it is.
bool ECtoHCell(HWND hwnd, SHEET* sheet);

// Loads the current cell into the pane and the fuzzy display.
void HCelltoEC(HWND hwnd, SHEET* sheet);

// Commit, and then make another cell current, or none. The selection stays.
void SetHotCell(HWND hwnd, SHEET* sheet, int row, int col);
void SetNoHotCell(HWND hwnd, SHEET* sheet);

// Enables the F and C buttons to suit a cell or, for null, the selection of the active sheet.
void SetFuzzyButtons(const CELL* cell);

void toVemoEdit();
void toTextEdit();

// Fits the pane to the lines of its text.
void SizeEditCtrl();

// Puts a name, a call or a reference in place of the pane's selection, after "=" when the pane is empty, and
// gives the pane the focus.
void InsertIntoFormula(std::string_view text);
