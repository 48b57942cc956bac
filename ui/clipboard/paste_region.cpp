// The shape rules, and the steps that a sheet block and a text have in common.
#include "ui/clipboard/paste_region.h"

#include "engine/entry.h"
#include "engine/host.h"
#include "engine/range_checks.h"
#include "engine/store.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "resources/ids/strings.h"

namespace {

// How often `size` rows or columns go into those selected; 0 when they do not. A single one takes any size.
int RepeatCount(int selected, int size) {
    // Tested first, because a single row would fail the remainder test for any larger size: 1 % 3
    // is not 0. Of 6 selected rows, 2 go in 3 times; of 5 they do not.
    if (selected == 1) return 1;
    return selected % size == 0 ? selected / size : 0;
}

std::optional<SeleLimits> RepeatedOver(const SeleLimits& selection, const SeleLimits& source, bool isMove) {
    const bool kindsDiffer =
        (source.FullRows && !selection.FullRows) || (source.FullCols && !selection.FullCols);
    // Whole rows or columns go onto others of their kind, or onto a single cell that only says
    // where to start.
    if (kindsDiffer && !selection.IsOneCell()) return std::nullopt;

    // Whole columns already span all rows, so the height of the selection does not count; the same
    // holds for whole rows and its width.
    const int rRpt = source.FullCols ? 1 : RepeatCount(selection.RowCount(), source.RowCount());
    const int cRpt = source.FullRows ? 1 : RepeatCount(selection.ColCount(), source.ColCount());
    // Moving 2 rows onto 4 selected ones gives a count of 2 and is refused.
    if (rRpt == 0 || cRpt == 0 || (isMove && rRpt * cRpt != 1)) return std::nullopt;

    // Starting from the source keeps its marks for whole rows and columns. 2 rows pasted onto rows
    // 5-8 go in twice and end at 5 + 2 * 2 - 1 = 8.
    SeleLimits region = source;
    region.row1 = source.FullCols ? 0 : selection.row1;
    region.col1 = source.FullRows ? 0 : selection.col1;
    region.row2 = region.row1 + rRpt * source.RowCount() - 1;
    region.col2 = region.col1 + cRpt * source.ColCount() - 1;
    return region;
}

}  // namespace

std::optional<SeleLimits> FitPasteRegion(const SHEET* dest, const SeleLimits& source, bool isMove) {
    const std::optional<SeleLimits> selection = GetSeleLimits(dest);
    if (!selection) return std::nullopt;
    const std::optional<SeleLimits> region = RepeatedOver(*selection, source, isMove);
    if (!region) {
        MPError(hwndActive, MB_ICONEXCLAMATION, isMove ? kStrCutShapes : kStrCopyShapes);
    } else if (!ContainsCells(kAllCells, region->Cells())) {
        ReportGridLimit();
        return std::nullopt;
    }
    return region;
}

void SelectPasteRegion(SHEET* dest, const SeleLimits& region) {
    SetSeleCells(dest, region.Cells());
    // A -1 marks the selection as whole rows or columns. It must be set after SetSeleCells, which
    // receives plain cell coordinates.
    if (region.FullRows) dest->TLSele.col = -1;
    if (region.FullCols) dest->TLSele.row = -1;

    // The new selection must show also when the paste is then refused or cancelled.
    InvalidateWindow(dest->Owner, false);
}

bool PrepareForContents(HWND hwnd, SHEET* dest, const RECT& cells) {
    if (CutsLockedRange(dest, cells)) {
        WarnOfLockedRange(
            "The specified paste would overwrite part of an externally linked range which may not be changed "
            "independently!");
        return false;
    }
    if (!GrowSheet(dest, cells.bottom, cells.right)) return false;
    // Unlocking comes last, so that a refusal above leaves the ranges locked.
    UnlockRangesIn(hwnd, dest, cells);
    return true;
}

void RepaintAfterPaste(HWND hwnd, SHEET* dest) {
    HCelltoEC(hwnd, dest);
    InvalidateWindow(hwnd, false);
    UpdateWindow(hwnd);
    FixPageBreaks(hwnd);
}
