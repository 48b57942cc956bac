// Emptying cells, and the Clear command.
#include "engine/clear.h"

#include "engine/changes.h"
#include "engine/dependencies.h"
#include "engine/entry.h"
#include "engine/fuzzy_display.h"
#include "engine/host.h"
#include "engine/range_checks.h"
#include "engine/row_height.h"
#include "engine/selection.h"
#include "engine/store.h"
#include "platform/message_box.h"
#include "platform/paint.h"

namespace {

// External references are looked up through the window, so without one the user only gets a
// message. The record's links are reset in both cases.
void ReleaseExtLink(HWND hwnd, CELL* cell, int row, int col) {
    if (hwnd) {
        KillExtRef(hwnd, row, col);
    } else {
        MessageBox(hwndActive, "Could not kill external links", "ClearCell", MB_ICONEXCLAMATION);
    }
    cell->attrib.links = {};
}

bool RemoveSelectedGraphic(SHEET* sheet) {
    const std::optional<int> gIndx = GetSeleGraphic(sheet);
    // With nothing selected the index becomes -1, for which GetGraphic has to find no object;
    // *gIndx below relies on that.
    if (!GetGraphic(sheet, gIndx.value_or(-1))) return false;
    RemoveGraph(sheet, *gIndx);
    sheet->BRSele = kNoSelection;
    LBStr.clear();
    InvalidateWindow(hwndInfo, true);
    return true;
}

bool ClearSelectedCells(HWND hwnd, SHEET* sheet, const RECT& cells) {
    // Only the top left corner is tested. If the used area ends at row 9, a selection from row 12
    // on has nothing to clear, and the command returns false.
    if (!IsCellInRect(UsedArea(sheet), cells.top, cells.left)) return false;
    // This test precedes every change, so a refused command leaves cells and locks as they were.
    if (CutsLockedRange(sheet, cells)) {
        WarnOfPartialClear();
        return false;
    }
    UnlockRangesIn(hwnd, sheet, cells);
    ClearSheetRegion(hwnd, sheet);
    if (hwnd == hwndActive) HCelltoEC(hwnd, sheet);
    DropFuzzyDisplay();
    return true;
}

}  // namespace

void ClearCell(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col) {
    if (IsCellExtLink(cell)) ReleaseExtLink(hwnd, cell, row, col);
    KillCellContents(cell);
    // The cross references are removed while the precedents are still listed; KillPrecedents then
    // drops the list itself. The lines after it leave the state of an empty cell: type Text, value
    // 0.
    RemoveDpCrefs(sheet, cell, row, col);
    KillPrecedents(cell);
    cell->state = {};
    cell->value = 0;
    cell->dType = CellType::Text;
}

void ClearCells(HWND hwnd, SHEET* sheet, const RECT& cells) {
    ForEachCell(sheet, cells, [&](CELL* cell, int row, int col) {
        ClearCell(hwnd, sheet, cell, row, col);
        // The change is reported while the record still exists, since its advise loops and
        // dependents are read from it.
        BulkCellChanged(hwnd, sheet, cell, row, col);
        // Dependents and advise loops live in the record, so a cell that has either keeps it.
        // Otherwise the grid takes KillCell's result in place of the freed pointer, and the
        // position falls back to the formats of its column, row and sheet.
        if (cell->DpOnMeH.count == 0 && cell->nSLk == 0) sheet->Cells[row][col] = KillCell(cell);
    });
    UpdateRowHeights(hwnd, sheet, cells.top, cells.bottom);
}

bool ClearSheet(HWND hwnd, SHEET* sheet) {
    if (!sheet) return false;
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    // A selection without cell limits is taken to be a graphic. The repaint below happens whatever
    // the outcome.
    const bool cleared =
        limits ? ClearSelectedCells(hwnd, sheet, limits->Cells()) : RemoveSelectedGraphic(sheet);
    InvalidateWindow(hwnd, false);
    DrawSele(hwnd, sheet);
    FixPageBreaks(hwnd);
    return cleared;
}

void ClearSheetRegion(HWND hwnd, SHEET* sheet) {
    if (const std::optional<SeleLimits> limits = GetSeleLimits(sheet))
        ClearCells(hwnd, sheet, limits->Cells());
}

bool DoClearRegion(HWND hwnd, SHEET* sheet, const RECT& cells) {
    const std::optional<SeleLimits> limits = CornerLimits(sheet, cells);
    if (!limits || limits->IsWholeSheet()) return false;
    ClearCells(hwnd, sheet, limits->Cells());
    return true;
}
