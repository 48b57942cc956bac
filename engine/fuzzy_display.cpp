// The number and the format of the fuzzy display pane.
#include "engine/fuzzy_display.h"

#include "engine/cell_format.h"
#include "engine/host.h"
#include "engine/store.h"
#include "platform/paint.h"

namespace {

constexpr int kAxisDigits = 6;

// A fixed number of decimals could make the labels of a narrow number all the same.
NMATTR AxisFormat(NMATTR format) {
    constexpr Flags<NumFmt> kRounding = NumFmt::Integer | NumFmt::Fixed;
    if (format.numfmt.Any(kRounding)) {
        format.numfmt = (format.numfmt & ~kRounding) | NumFmt::General;
        format.numsig = kAxisDigits;
    }
    return format;
}

}  // namespace

void LoadFuzzyDisplay(const SHEET* sheet, int row, int col) {
    const CELL* cell = GetCellPointer(sheet, row, col);
    if (!IsCellFuzzy(cell) || Failed(FuzMov(cell->FzH, &gQKFzDsp))) return DropFuzzyDisplay();
    gQKFzAttr = AxisFormat(GetCellNumFmt(sheet, row, col));
    InvalidateWindow(hwndCellVemo, true);
}

void RefreshFuzzyDisplay(HWND hwnd, const SHEET* sheet, int row, int col) {
    if (hwnd == hwndActive && sheet->Hot == COORD{col, row}) LoadFuzzyDisplay(sheet, row, col);
}

void DropFuzzyDisplay() {
    gQKFzDsp = KillFuzNum(gQKFzDsp);
    InvalidateWindow(hwndCellVemo, true);
}
