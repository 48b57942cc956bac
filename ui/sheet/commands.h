// The commands that concern one document.
#pragma once

#include "engine/sheet.h"

// False for a command that is not a worksheet window's.
bool OnSheetCommand(HWND hwnd, SHEET* sheet, int id, LPARAM lParam);

// What a double click does too.
void EditObject(HWND hwnd, const SHEET* sheet, int gIndx);
void EditFuzzyNumber(HWND hwnd, SHEET* sheet, COORD cell);
