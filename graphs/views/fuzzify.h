// Making cells fuzzy and crisp. GetFzNum and FzGallery are declared where their earlier callers find them.
#pragma once

#include "ui/host.h"

// The Fuzzify and Crisp commands, on the selection of the active worksheet window.
void MakeFuzzy();
void MakeCrisp();

// Gives a crisp number the sheet's default spreads and shape. False when the cell stays as it was.
bool MakeDefFuzzy(HWND hwnd, SHEET* sheet, int row, int col);
