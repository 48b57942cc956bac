// Keeps the number in the fuzzy display pane in step with the current cell. Each call repaints the pane.
#pragma once

#include "engine/sheet.h"

// Shows a cell's fuzzy number, or nothing when it has none.
void LoadFuzzyDisplay(const SHEET* sheet, int row, int col);

// The same after a cell changed, but only for the current cell of the active window.
void RefreshFuzzyDisplay(HWND hwnd, const SHEET* sheet, int row, int col);

void DropFuzzyDisplay();
