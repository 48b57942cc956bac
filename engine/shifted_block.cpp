// Where a block of cells lies after rows, columns or cells were inserted, deleted or moved.
#include <algorithm>

#include "engine/names.h"

namespace {

// The rows, or the columns, of a rectangle.
struct Span {
    int first, last;
    bool Holds(int index) const { return index >= first && index <= last; }
    bool Holds(Span other) const { return Holds(other.first) && Holds(other.last); }
};

Span RowsOf(const RECT& cells) {
    return {cells.top, cells.bottom};
}

Span ColumnsOf(const RECT& cells) {
    return {cells.left, cells.right};
}

// Only an end of the block is cut off; what is deleted from its middle is closed up by the shift.
Span Trimmed(Span block, Span deleted) {
    if (deleted.Holds(block.first) && block.last > deleted.last) block.first = deleted.last + 1;
    if (block.first < deleted.first && deleted.Holds(block.last)) block.last = deleted.first - 1;
    return block;
}

RECT Trimmed(const RECT& cells, const RECT& deleted) {
    Span rows = RowsOf(cells), cols = ColumnsOf(cells);
    if (ColumnsOf(deleted).Holds(ColumnsOf(cells))) rows = Trimmed(rows, RowsOf(deleted));
    if (RowsOf(deleted).Holds(RowsOf(cells))) cols = Trimmed(cols, ColumnsOf(deleted));
    return {cols.first, rows.first, cols.last, rows.last};
}

// A corner moves along an axis only when the whole width of the block goes with it.
COORD ShiftedCorner(COORD corner, const RECT& cells, const RegionShift& shift) {
    const RECT& moving = *shift.ShftRect;
    if (!IsCellInRect(moving, corner.row, corner.col)) return corner;
    if (ColumnsOf(moving).Holds(ColumnsOf(cells))) corner.row += shift.rShft;
    if (RowsOf(moving).Holds(RowsOf(cells))) corner.col += shift.cShft;
    return {std::clamp(corner.col, 0, kMaxCols - 1), std::clamp(corner.row, 0, kMaxRows - 1)};
}

}  // namespace

std::optional<RECT> ShiftedBlock(RECT cells, const RegionShift& shift, bool MoveShift) {
    if (!shift.IsInsert && shift.KillRect) {
        if (ContainsCells(*shift.KillRect, cells)) return std::nullopt;
        // A cut leaves its rows and columns where they are.
        if (shift.rShft != 0 || shift.cShft != 0) cells = Trimmed(cells, *shift.KillRect);
    }
    if (!shift.ShftRect || (MoveShift && !ContainsCells(*shift.ShftRect, cells))) return cells;
    const COORD first = ShiftedCorner({cells.left, cells.top}, cells, shift);
    const COORD last = ShiftedCorner({cells.right, cells.bottom}, cells, shift);
    return RECT{first.col, first.row, last.col, last.row};
}
