// Putting a snapshot back into the live sheet.
#include <algorithm>
#include <vector>

#include "engine/changes.h"
#include "engine/circular.h"
#include "engine/clear.h"
#include "engine/dependencies.h"
#include "engine/names.h"
#include "engine/progress.h"
#include "engine/recalc.h"
#include "engine/selection.h"
#include "engine/store.h"
#include "fuzzy/chk_array.h"
#include "ui/host.h"
#include "ui/undo/snapshot.h"

namespace {

// Writes a partial snapshot back into the sheet on show, in a way that depends on its kind. Cells,
// sizes and line formats are copied, while objects, names and locked ranges are moved, so the
// snapshot ends up without them. A region runs the longest path: new locks are released, the
// selected cells are cleared and refilled, dependents are rebuilt, and only then are the lists
// moved. Since the steps that can fail come before any list is moved, a failed paste leaves the
// snapshot usable.
constexpr int kCellsDone = 80;

// The live sheet's list is freed, but not what its items own.
template <typename T>
void TakeList(T*& items, int& count, T*& from, int& fromCount) {
    ChkFree(items, "PasteSheet \t list");
    // The source is left null with a count of zero, so freeing the snapshot later cannot free this
    // list again.
    items = std::exchange(from, nullptr);
    count = std::exchange(fromCount, 0);
}

// Rows or columns that the grid has gained since the snapshot go back to what they were before it had them.
template <typename T>
void PutBackLines(T* live, int first, int last, std::span<const T> saved, T fresh) {
    // Both ends are inclusive, and saved must not be longer than the range. With 10 saved rows and
    // a range of 0 to 11, rows 0 to 9 are copied and 10 and 11 get the fresh value.
    std::fill(std::ranges::copy(saved, live + first).out, live + last + 1, fresh);
}

void PutBackSizes(SHEET* sheet, const SHEET* snapshot, const RECT& cells) {
    PutBackLines<int>(sheet->hRHt, cells.top, cells.bottom, ArraySpan(snapshot->hRHt, snapshot->Rows),
                      -sheet->StdRowHt);
    PutBackLines<int>(sheet->hCWd, cells.left, cells.right, ArraySpan(snapshot->hCWd, snapshot->Cols),
                      -sheet->StdColWd);
}

void PutBackLineFormats(SHEET* sheet, const SHEET* snapshot, const RECT& cells) {
    PutBackLines<QKATTR>(sheet->hRA, cells.top, cells.bottom, ArraySpan(snapshot->hRA, snapshot->Rows),
                         kInheritedAttr);
    PutBackLines<QKATTR>(sheet->hCA, cells.left, cells.right, ArraySpan(snapshot->hCA, snapshot->Cols),
                         kInheritedAttr);
}

bool PutBackGraphic(SHEET* sheet, SHEET* snapshot) {
    // A selected object is held as the complement of its slot, so a row of -3 means slot 2.
    const int gIndx = ~snapshot->BRSele.row;
    if (!ReserveArray(sheet->GrfLH, gIndx + 1, "PasteSheet \t SheetDP->GrfLH")) return false;
    while (sheet->nGrf <= gIndx) sheet->GrfLH[sheet->nGrf++] = nullptr;

    UnbindGraph(sheet, gIndx);
    // The loops must move before the swap, while the slot still holds the outgoing object. That
    // object then goes into the snapshot, which owns it from there on.
    HandOverAdviseLoops(sheet->GrfLH[gIndx], snapshot->GrfLH[0]);
    std::swap(sheet->GrfLH[gIndx], snapshot->GrfLH[0]);
    BindGraph(sheet, gIndx);
    TakeList(sheet->GrfDrH, sheet->nGrfDr, snapshot->GrfDrH, snapshot->nGrfDr);
    return true;
}

void PutBackGraphics(SHEET* sheet, SHEET* snapshot) {
    for (int gIndx = 0; gIndx < sheet->nGrf; ++gIndx) {
        UnbindGraph(sheet, gIndx);
        HandOverAdviseLoops(GetGraphic(sheet, gIndx), GetGraphic(snapshot, gIndx));
    }
    // This frees the objects themselves, which TakeList would not, and has to wait until their
    // advise loops are handed over.
    KillSheetGraphics(sheet);
    TakeList(sheet->GrfLH, sheet->nGrf, snapshot->GrfLH, snapshot->nGrf);
    TakeList(sheet->GrfDrH, sheet->nGrfDr, snapshot->GrfDrH, snapshot->nGrfDr);
    BindAllGraphs(sheet);
}

void PutBackHeaderPart(SHEET* sheet, SHEET* snapshot) {
    *sheet->Prefs = *snapshot->Prefs;
    PutBackGraphics(sheet, snapshot);
    KillSheetNames(sheet);
    TakeList(sheet->NamesP, sheet->nNames, snapshot->NamesP, snapshot->nNames);
    TakeList(sheet->XRangeP, sheet->nXRange, snapshot->XRangeP, snapshot->nXRange);
}

// Releasing a range empties its members, so this must come before any cell is put back.
void UnlockNewRanges(HWND hwnd, SHEET* sheet, const SHEET* snapshot) {
    const std::span<const tagXRANGE> live = ArraySpan(sheet->XRangeP, sheet->nXRange);
    const std::span<const tagXRANGE> saved = ArraySpan(snapshot->XRangeP, snapshot->nXRange);
    // Walks a copy, because unlocking may alter the live list.
    for (const tagXRANGE& range : std::vector(live.begin(), live.end())) {
        if (std::ranges::find(saved, range) == saved.end()) UnlockRange(hwnd, sheet, range.r1, range.c1);
    }
}

bool PutBackCells(SHEET* sheet, const SHEET* snapshot, Progress& progress) {
    bool copied = true;
    ForEachCell(snapshot, kAllCells, [&](const CELL* saved, int row, int col) {
        // The walk has no early exit here, so after the first failure the remaining cells are
        // skipped one by one.
        if (!copied) return;
        progress.Step(row, snapshot->Rows, 0, kCellsDone);
        // With an origin of (4, 2), saved cell (1, 0) lands at (5, 2).
        CELL* cell = CreateCell(sheet, snapshot->Origin.row + row, snapshot->Origin.col + col);
        copied = cell && CopyCellWithPrecedents(cell, saved);
    });
    return copied;
}

bool PutBackRegion(HWND hwnd, SHEET* sheet, const SHEET* snapshot, Progress& progress) {
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits || !GrowSheet(sheet, limits->row2, limits->col2)) return false;
    const RECT cells = limits->Cells();
    // Cells are emptied first because CopyCellWithPrecedents expects a target without precedents.
    ForEachCell(sheet, cells, [=](CELL* cell, int row, int col) { ClearCell(hwnd, sheet, cell, row, col); });
    const bool whole = PutBackCells(sheet, snapshot, progress);

    const RowOrderSweep sweep(sheet);
    const bool check = ChecksCircularRefs(hwnd);
    // Runs even after a partial copy, and only once the copying is over, since formulas in the
    // region may refer to one another.
    ForEachCell(sheet, cells,
                [=](CELL* cell, int row, int col) { UpdateDpCrefs(sheet, cell, row, col, check); });
    ForEachCell(sheet, cells,
                [=](CELL* cell, int row, int col) { BulkCellChanged(hwnd, sheet, cell, row, col); });
    PutBackSizes(sheet, snapshot, cells);
    PutBackLineFormats(sheet, snapshot, cells);
    return whole;
}

}  // namespace

void HandOverAdviseLoops(GRAPHIC* from, GRAPHIC* to) {
    if (!from || !to) return;
    TakeList(to->SLkH, to->nSLk, from->SLkH, from->nSLk);
    PostAdvises(ArraySpan(to->SLkH, to->nSLk));
}

bool PasteSheet(HWND hwnd, SHEET* sheet, SHEET* snapshot) {
    if (!sheet || !snapshot) return false;
    Progress progress("Paste Sheet");
    const SnapshotKind kind = KindOf(snapshot);
    if (kind == SnapshotKind::Full) return false;
    if (kind == SnapshotKind::Graphic) return PutBackGraphic(sheet, snapshot);
    if (kind == SnapshotKind::Sizes) {
        if (!GrowSheet(sheet, snapshot->Rows - 1, snapshot->Cols - 1)) return false;
        // The rectangle is in the order left, top, right, bottom, so columns come before rows.
        PutBackSizes(sheet, snapshot, {0, 0, sheet->Cols - 1, sheet->Rows - 1});
        return true;
    }
    UnlockNewRanges(hwnd, sheet, snapshot);
    // Leaves before the header part on failure, with the snapshot's lists still in place. A Header
    // snapshot skips the cells and goes straight on.
    if (kind == SnapshotKind::Region && !PutBackRegion(hwnd, sheet, snapshot, progress)) return false;
    PutBackHeaderPart(sheet, snapshot);
    return true;
}
