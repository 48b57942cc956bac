// The number and the format of the fuzzy display pane.
#include "engine/fuzzy_display.h"

#include "engine/cell_format.h"
#include "engine/host.h"
#include "engine/store.h"
#include "platform/paint.h"

void LoadFuzzyDisplay(const SHEET* sheet, int row, int col) {
    const CELL* cell = GetCellPointer(sheet, row, col);
    // The pane gets a copy of its own. If that copy fails, the pane is emptied, just as for a cell
    // without a fuzzy number.
    if (!IsCellFuzzy(cell) || Failed(FuzMov(cell->FzH, &gQKFzDsp))) return DropFuzzyDisplay();
    gQKFzAttr = UnroundedFormat(GetCellNumFmt(sheet, row, col));
    InvalidateWindow(hwndCellVemo, true);
}

void RefreshFuzzyDisplay(HWND hwnd, const SHEET* sheet, int row, int col) {
    // COORD holds the column first, the reverse of this parameter list.
    if (hwnd == hwndActive && sheet->Hot == COORD{col, row}) LoadFuzzyDisplay(sheet, row, col);
}

void DropFuzzyDisplay() {
    gQKFzDsp = KillFuzNum(gQKFzDsp);
    InvalidateWindow(hwndCellVemo, true);
}
