// The Insert and Delete commands, and the two structure changes of a move.
#include "engine/structure.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/clear.h"
#include "engine/dependencies.h"
#include "engine/entry.h"
#include "engine/formula/fix_formulas.h"
#include "engine/host.h"
#include "engine/lifted_links.h"
#include "engine/names.h"
#include "engine/range_checks.h"
#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "fuzzy/chk_array.h"
#include "platform/dialog.h"
#include "platform/rect.h"
#include "resources/ids/sheet.h"

namespace {

// The cells that an insertion opens up or a deletion closes, and the way in which their neighbours move.
struct Gap {
    RECT cells;  // whole rows and columns reach to the limits of a sheet, as names and references can
    bool vertical;
    bool wholeLines;

    int First() const { return vertical ? cells.top : cells.left; }
    // Counted along the direction of movement: rows 2 to 4 of a single column have size 3
    // vertically and 1 across.
    int Size() const { return vertical ? cells.bottom - cells.top + 1 : cells.right - cells.left + 1; }

    // The cells in line with the gap, from `skip` rows or columns past its start onwards.
    RECT Onwards(int skip) const {
        // For a vertical gap in rows 2 to 4, a skip of 0 starts at row 2, which an insertion
        // pushes down, and a skip of 3 starts at row 5, which a deletion pulls up. The extent
        // across the movement stays that of the gap.
        return vertical ? RECT{cells.left, cells.top + skip, cells.right, kAllCells.bottom}
                        : RECT{cells.left + skip, cells.top, kAllCells.right, cells.bottom};
    }
};

bool InsDelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        CheckRadioButton(dialog, kIdShiftAcross, kIdShiftVertically, kIdShiftVertically);
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    if (wParam == IDOK) {
        // The chosen button's id is the dialog's result, which ChooseGap compares with the same
        // two ids.
        EndDialog(dialog, IsDlgButtonChecked(dialog, kIdShiftAcross) ? kIdShiftAcross : kIdShiftVertically);
    } else if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
    }
    return true;
}

// Only a block needs the question. None when the user cancels.
std::optional<Gap> ChooseGap(const char* dialog, const SeleLimits& limits) {
    // The callers turn away a whole sheet beforehand, so at most one of the two flags is set here.
    if (limits.FullRows) return Gap{{0, limits.row1, kAllCells.right, limits.row2}, true, true};
    if (limits.FullCols) return Gap{{limits.col1, 0, limits.col2, kAllCells.bottom}, false, true};
    const int answer = DialogBoxParam(dialog, hwndActive, InsDelProc);
    if (answer != kIdShiftVertically && answer != kIdShiftAcross) return std::nullopt;
    return Gap{limits.Cells(), answer == kIdShiftVertically, false};
}

template <typename Test>
bool AnyLockedRange(const SHEET* sheet, Test test) {
    return std::ranges::any_of(ArraySpan(sheet->XRangeP, sheet->nXRange), [&](const tagXRANGE& range) {
        return test(RECT{range.c1, range.r1, range.c2, range.r2});
    });
}

// False when the two are apart and when the range lies wholly inside. Rows 2 to 5 hold only part
// of a range in rows 4 to 7.
bool HoldsOnlyPart(const RECT& cells, const RECT& range) {
    return MyIntersectRect(cells, range) && !ContainsCells(cells, range);
}

// True whichever way the cells would be pushed.
bool StartsInsideRange(const SHEET* sheet, const SeleLimits& limits) {
    return AnyLockedRange(sheet, [&](const RECT& range) {
        // The first comparison is strict because an insertion at a range's own first row pushes it
        // along whole: a range in rows 3 to 6 is split by inserting at rows 4 to 6, not at row 3.
        // Tears that depend on the direction are left to the second test in DoInsert.
        return (limits.FullCols || (range.top < limits.row1 && limits.row1 <= range.bottom)) &&
               (limits.FullRows || (range.left < limits.col1 && limits.col1 <= range.right));
    });
}

bool RefuseInsertion() {
    WarnOfLockedRange("The specified insertion would fragment an externally linked range!");
    return false;
}

// A range whose anchor goes is released as a whole, so it may lose anything.
bool DeletionTearsRange(const SHEET* sheet, const Gap& gap) {
    return AnyLockedRange(sheet, [&](const RECT& range) {
        if (IsCellInRect(gap.cells, range.top, range.left)) return false;
        // A range is torn if it loses cells but keeps its anchor, or if just some of its columns
        // or rows slide. Deleting row 0 of columns 0 and 1 would pull up half of a range in
        // columns 1 and 2 further down.
        return MyIntersectRect(gap.cells, range) || HoldsOnlyPart(gap.Onwards(gap.Size()), range);
    });
}

// Moves the records of a rectangle onto empty slots of the grid.
void MoveCells(SHEET* sheet, const RECT& cells, int rShft, int cShft) {
    // All records are lifted before the first is put down, since source and target overlap: moving
    // down by one row in a single pass would overwrite row 3 with row 2 before row 3 was visited.
    // Target slots are overwritten without freeing, so the caller must have emptied them, and the
    // grid and its row arrays must already reach that far.
    std::vector<std::pair<CELL*, COORD>> moving;
    ForEachCell(sheet, cells, [&](CELL* cell, int row, int col) {
        moving.emplace_back(cell, COORD{col + cShft, row + rShft});
        sheet->Cells[row][col] = nullptr;
    });
    for (const auto& [cell, to] : moving) {
        cell->DspLim = {to.col, to.row, to.col, to.row};
        sheet->Cells[to.row][to.col] = cell;
        ExtendUsedArea(sheet, to.row, to.col);
    }
}

// Opens (by > 0) or closes a gap at `first` in the sizes or formats of the rows or columns.
template <typename T>
void ShiftEntries(std::span<T> entries, int first, int by, T fresh) {
    const std::span<T> tail = entries.subspan(std::min<size_t>(first, entries.size()));
    // Capped at the tail, so a gap larger than what is left refills the whole tail. With entries a
    // b c d and first 1, by 2 gives a f f b and by -2 gives a d f f, where f is fresh.
    const auto count = static_cast<std::ptrdiff_t>(std::min<size_t>(std::abs(by), tail.size()));
    if (by > 0) {
        std::fill(tail.begin(), std::shift_right(tail.begin(), tail.end(), count), fresh);
    } else {
        std::fill(std::shift_left(tail.begin(), tail.end(), count), tail.end(), fresh);
    }
}

void ShiftLines(SHEET* sheet, const Gap& gap, int by) {
    if (gap.vertical) {
        // The minus sign marks the new lines' size as automatic; a positive one would count as
        // fixed by the user.
        ShiftEntries(ArraySpan(sheet->hRHt, sheet->Rows), gap.First(), by, -sheet->StdRowHt);
        ShiftEntries(ArraySpan(sheet->hRA, sheet->Rows), gap.First(), by, kInheritedAttr);
    } else {
        ShiftEntries(ArraySpan(sheet->hCWd, sheet->Cols), gap.First(), by, -sheet->StdColWd);
        ShiftEntries(ArraySpan(sheet->hCA, sheet->Cols), gap.First(), by, kInheritedAttr);
    }
}

// Fixing the formulas evaluates and registers every one of them, which is all that a quiet load left undone.
void ExpectFullFix(HWND hwnd) {
    // Cleared before the cells change, so that CellChanged does not start the same work on a
    // half-changed sheet.
    if (SheetWindow* window = GetSheetWindow(hwnd)) window->dependenciesMissing = false;
}

// The names go first, since the formulas are evaluated with them.
void FixReferences(HWND hwnd, SHEET* sheet, const RegionShift& shift, bool MoveShift) {
    FixNameList(sheet, shift, MoveShift);
    FixFormulas(hwnd, sheet, shift, MoveShift);
    FixDependencies(sheet);
    FixGraphList(sheet, shift);
}

void OpenOrCloseGap(HWND hwnd, SHEET* sheet, const Gap& gap, bool IsInsert) {
    const int by = IsInsert ? gap.Size() : -gap.Size();
    // An insertion of rows 2 to 4 moves everything from row 2 by 3, so row 2 lands on row 5. A
    // deletion of the same rows moves everything from row 5 by -3. The shift below keeps pointers
    // to this rectangle and to the gap, so both must outlive it.
    const RECT moving = gap.Onwards(IsInsert ? 0 : gap.Size());
    const RegionShift shift{gap.vertical ? by : 0, gap.vertical ? 0 : by, IsInsert, &moving,
                            IsInsert ? nullptr : &gap.cells};
    ExpectFullFix(hwnd);
    // Constructed before any cell goes and kept to the end of the function, so its lifetime spans
    // the move and the fixing of references.
    const LiftedLinks links(hwnd);
    if (!IsInsert) {
        // KillCell returns null, which empties the slots that MoveCells is about to fill.
        ForEachCell(sheet, gap.cells,
                    [=](CELL* cell, int row, int col) { sheet->Cells[row][col] = KillCell(cell); });
    }
    MoveCells(sheet, moving, shift.rShft, shift.cShft);
    // A block leaves sizes and formats of lines alone, as cells beside it in the same rows or
    // columns stay put.
    if (gap.wholeLines) ShiftLines(sheet, gap, by);
    FixReferences(hwnd, sheet, shift, false);
    FixPrintArea(hwnd, sheet, shift);
    HCelltoEC(hwnd, sheet);
}

bool MakeRoom(SHEET* sheet, const Gap& gap) {
    // Records move by the gap's size, so the last used row 19 and a gap of 3 need row 22 to fit.
    const COORD last = sheet->BotRight;
    return gap.vertical ? GrowSheet(sheet, last.row + gap.Size(), last.col)
                        : GrowSheet(sheet, last.row, last.col + gap.Size());
}

}  // namespace

bool DoInsert(SHEET* sheet) {
    const HWND hwnd = hwndActive;
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits || limits->IsWholeSheet()) return false;
    if (StartsInsideRange(sheet, *limits)) return RefuseInsertion();
    // Starting past the used area there is no record to push, so the command counts as done
    // without a question, an undo step or a change mark.
    if (!IsCellInRect(UsedArea(sheet), limits->row1, limits->col1)) return true;

    const std::optional<Gap> gap = ChooseGap(kInsertDialog, *limits);
    if (!gap) return false;
    // Only now is the direction known, and with it which cells would slide.
    if (AnyLockedRange(sheet, [&](const RECT& range) { return HoldsOnlyPart(gap->Onwards(0), range); })) {
        return RefuseInsertion();
    }
    SetUndo(hwnd, "Insert", true, false);
    // Growth comes first so that the rows it adds get their arrays too.
    if (!MakeRoom(sheet, *gap) || !SupplyRowArrays(sheet)) return false;
    OpenOrCloseGap(hwnd, sheet, *gap, true);
    SheetChanged(hwnd);
    return true;
}

bool DoDelete(SHEET* sheet) {
    const HWND hwnd = hwndActive;
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits || limits->IsWholeSheet()) return false;

    const std::optional<Gap> gap = ChooseGap(kDeleteDialog, *limits);
    if (!gap) return false;
    if (DeletionTearsRange(sheet, *gap)) {
        WarnOfPartialClear();
        return false;
    }
    SetUndo(hwnd, "Delete", true, false);
    // Records only move to lower positions, so no growth is needed, but a row that receives them
    // may still lack its array.
    if (!SupplyRowArrays(sheet)) return false;
    OpenOrCloseGap(hwnd, sheet, *gap, false);
    SheetChanged(hwnd);
    return true;
}

bool DoShift(HWND hwnd, SHEET* sheet, int rd, int cd, int rows, int cols) {
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits) return false;
    // The selection must already stand at the destination, as the source is found by stepping back
    // from it: selected row 10 and column 4 with rd 6 and cd 1 give a source that starts at row 4,
    // column 3. No records move here; just the references follow.
    const RECT source = OffsetRect({0, 0, cols - 1, rows - 1}, limits->col1 - cd, limits->row1 - rd);
    ExpectFullFix(hwnd);
    const LiftedLinks links(hwnd);
    FixReferences(hwnd, sheet, {rd, cd, true, &source, nullptr}, true);
    return true;
}

bool DoCutRegion(HWND hwnd, SHEET* sheet, const RECT& cells) {
    const std::optional<SeleLimits> limits = CornerLimits(sheet, cells);
    if (!limits || limits->IsWholeSheet()) return false;
    // Taken from the limits, as the corners passed in may be unordered or stand for whole lines.
    const RECT cut = limits->Cells();
    ExpectFullFix(hwnd);
    const LiftedLinks links(hwnd);
    ClearCells(hwnd, sheet, cut);
    // The region is both the moving part and the deleted one, with a shift of 0, so nothing slides
    // into its place. The cells are cleared beforehand so that formulas are evaluated against the
    // empty region.
    FixReferences(hwnd, sheet, {0, 0, false, &cut, &cut}, false);
    SheetChanged(hwnd);
    return true;
}
