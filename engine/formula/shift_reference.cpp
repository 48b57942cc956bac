#include "engine/formula/shift_reference.h"

namespace {

bool IsIn(const RECT* cells, const CellAddress& address) {
    return cells && IsCellInRect(*cells, address.row, address.col);
}

bool IsDeleted(const CellAddress& address, const RegionShift& shift) {
    return !shift.IsInsert && IsIn(shift.KillRect, address);
}

// A range that reaches beyond the last row or column is judged by the part that a sheet can hold.
CellAddress FarCorner(const RangeAddress& range) {
    return {std::min(range.last.row, kMaxRows - 1), std::min(range.last.col, kMaxCols - 1)};
}

bool SpansColumns(const RECT& cells, const RangeAddress& range) {
    return range.first.col >= cells.left && FarCorner(range).col <= cells.right;
}

bool SpansRows(const RECT& cells, const RangeAddress& range) {
    return range.first.row >= cells.top && FarCorner(range).row <= cells.bottom;
}

// Takes the rows (columns) from `low` to `high` off whichever end they cover.
void TrimEnds(int& first, int& last, int low, int high) {
    if (low <= first && first <= high && high < last) {
        first = high + 1;
    } else if (first < low && low <= last && last <= high) {
        last = low - 1;
    }
}

// A deleted or cut block that takes whole rows (columns) off one end of the range shortens it there, whether
// or not the cells beyond move up to close the gap.
void Trim(RangeAddress& range, const RegionShift& shift) {
    if (shift.IsInsert || !shift.KillRect) return;
    const RECT& gone = *shift.KillRect;
    if (SpansColumns(gone, range)) {
        TrimEnds(range.first.row, range.last.row, gone.top, gone.bottom);
    } else if (SpansRows(gone, range)) {
        TrimEnds(range.first.col, range.last.col, gone.left, gone.right);
    }
}

// A row or column beyond the limits stays there.
void Move(CellAddress& address, int rows, int cols, bool Paste) {
    if (address.row < kMaxRows && !(Paste && address.AbsR)) address.row += rows;
    if (address.col < kMaxCols && !(Paste && address.AbsC)) address.col += cols;
}

}  // namespace

CellAddress ShiftAddress(CellAddress address, const FormulaRewrite& rewrite) {
    const RegionShift& shift = rewrite.shift;
    if (IsDeleted(address, shift)) return {kNoCell.row, kNoCell.col};
    if (IsIn(shift.ShftRect, address)) Move(address, shift.rShft, shift.cShft, rewrite.Paste);
    return address;
}

std::optional<RangeAddress> ShiftRange(RangeAddress range, const FormulaRewrite& rewrite) {
    const RegionShift& shift = rewrite.shift;
    if (IsDeleted(range.first, shift) && IsDeleted(FarCorner(range), shift)) return std::nullopt;
    Trim(range, shift);

    const bool firstMoves = IsIn(shift.ShftRect, range.first);
    const bool lastMoves = IsIn(shift.ShftRect, FarCorner(range));
    if (rewrite.MoveShift ? !(firstMoves && lastMoves) : !(firstMoves || lastMoves)) return range;

    const int rows = SpansColumns(*shift.ShftRect, range) ? shift.rShft : 0;
    const int cols = SpansRows(*shift.ShftRect, range) ? shift.cShft : 0;
    if (firstMoves) Move(range.first, rows, cols, rewrite.Paste);
    if (lastMoves) Move(range.last, rows, cols, rewrite.Paste);
    return range;
}

std::string WriteAddress(const CellAddress& address) {
    if (IsLost(address)) return std::string(kDeletedReference);
    return CellAddr(address.row, address.col, address.AbsR, address.AbsC);
}
