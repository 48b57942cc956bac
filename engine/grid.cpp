// The grid of a sheet: growing it, and making cells in it.
#include "engine/grid.h"

#include <algorithm>

#include "engine/host.h"
#include "engine/progress.h"
#include "engine/store.h"
#include "fuzzy/chk_array.h"
#include "platform/message_box.h"
#include "resources/ids/strings.h"

namespace {

constexpr int kRowsShare = 70;  // of the progress; the sizes and formats take the rest

// The rows or columns that a grid of `count` needs to hold `index`.
int CountFor(int index, int count) {
    // Rounds up to a whole number of steps, always past `index`: an index of exactly 2 steps gives
    // 3 steps. Capping the index keeps the arithmetic from overflowing, and a row index at or
    // beyond kMaxRows still gives a count above it, which GrowSheet refuses.
    return index < count ? count : (std::min(index, kMaxRows) / kGridStep + 1) * kGridStep;
}

// The arrays only gain room, which does no harm to a grid that then keeps its old size.
bool ReserveLines(SHEET* sheet, int rows, int cols) {
    return ReserveArray(sheet->Cells, rows, "GrowSheet \t SheetP->Cells") &&
           ReserveArray(sheet->hRHt, rows, "GrowSheet \t SheetP->hRHt") &&
           ReserveArray(sheet->hRA, rows, "GrowSheet \t SheetP->hRA") &&
           ReserveArray(sheet->hCWd, cols, "GrowSheet \t SheetP->hCWd") &&
           ReserveArray(sheet->hCA, cols, "GrowSheet \t SheetP->hCA");
}

bool ReserveRow(SHEET* sheet, int row, int cols) {
    return ReserveArray(sheet->Cells[row], cols, "GrowSheet \t SheetP->Cells[row]");
}

bool ReserveRows(SHEET* sheet, int rows, int cols, Progress* progress) {
    // More columns mean that the existing rows must be widened too; otherwise only the new rows
    // need arrays.
    for (int row = cols > sheet->Cols ? 0 : sheet->Rows; row < rows; ++row) {
        if (progress) progress->Step(row, rows, 0, kRowsShare);
        if (ReserveRow(sheet, row, cols)) continue;
        // Frees only rows beyond the old size. Growing from 100 to 200 rows and failing at row 150
        // frees 100 to 149, while the old rows keep their cells. This relies on `Rows` not being
        // updated yet.
        for (int made = sheet->Rows; made < row; ++made) {
            sheet->Cells[made] = ChkFree(sheet->Cells[made], "GrowSheet \t SheetP->Cells[row]");
        }
        return false;
    }
    return true;
}

}  // namespace

bool EnlargeGrid(SHEET* sheet, int rows, int cols, Progress* progress) {
    // Everything that can fail happens here, before the size changes. The fills below start at the
    // old counts, so `Rows` and `Cols` are set last.
    if (!ReserveLines(sheet, rows, cols) || !ReserveRows(sheet, rows, cols, progress)) return false;
    std::fill(sheet->hRHt + sheet->Rows, sheet->hRHt + rows, -sheet->StdRowHt);
    std::fill(sheet->hRA + sheet->Rows, sheet->hRA + rows, kInheritedAttr);
    std::fill(sheet->hCWd + sheet->Cols, sheet->hCWd + cols, -sheet->StdColWd);
    std::fill(sheet->hCA + sheet->Cols, sheet->hCA + cols, kInheritedAttr);
    sheet->Rows = rows;
    sheet->Cols = cols;
    return true;
}

void ReportGridLimit() {
    MPError({}, MB_ICONHAND, kStrGridLimit);
}

bool GrowSheet(SHEET* sheet, int row, int col) {
    if (row < sheet->Rows && col < sheet->Cols) return true;
    const int rows = CountFor(row, sheet->Rows);
    const int cols = CountFor(col, sheet->Cols);
    // Checked before anything is reserved, so a refused request leaves the sheet as it was.
    if (rows > kMaxRows || cols > kMaxCols) {
        ReportGridLimit();
        return false;
    }
    Progress progress("Grow Sheet");
    const bool grown = EnlargeGrid(sheet, rows, cols, &progress);
    ChkCleanHeap();
    return grown;
}

bool SupplyRowArrays(SHEET* sheet) {
    // After a failure the rows already supplied keep their arrays.
    for (int row = 0; row < sheet->Rows; ++row) {
        if (!ReserveRow(sheet, row, sheet->Cols)) return false;
    }
    return true;
}

void ExtendUsedArea(SHEET* sheet, int row, int col) {
    // The area only ever grows here.
    sheet->BotRight = {std::max(sheet->BotRight.col, col), std::max(sheet->BotRight.row, row)};
}

CELL* CreateCell(SHEET* sheet, int row, int col) {
    if (CELL* cell = GetCellPointer(sheet, row, col)) return cell;
    if (row < 0 || col < 0 || row > kMaxRows || col > kMaxCols) return nullptr;
    // GrowSheet returns at once for a cell inside the grid, which does not prove that its row has
    // an array. ReserveRow sees to that before the cell is stored.
    if (!GrowSheet(sheet, row, col) || !ReserveRow(sheet, row, sheet->Cols)) return nullptr;

    CELL* cell = ChkNew<CELL>("CreateCell \t CellP");
    if (!cell) return nullptr;
    cell->attrib = kInheritedAttr;
    // At first the display limits cover just the cell itself, column before row.
    cell->DspLim = {col, row, col, row};
    // Reached only once the cell exists, so a failed allocation does not extend the used area.
    ExtendUsedArea(sheet, row, col);
    return sheet->Cells[row][col] = cell;
}
