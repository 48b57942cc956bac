// A block of cells follows a structure change just as a range in a formula does, but stays on the sheet.
#include <algorithm>

#include "engine/formula/shift_reference.h"
#include "engine/names.h"

std::optional<RECT> ShiftedBlock(RECT cells, const RegionShift& shift, bool MoveShift) {
    const std::optional<RangeAddress> range = ShiftRange(
        {{cells.top, cells.left}, {cells.bottom, cells.right}}, {.shift = shift, .MoveShift = MoveShift});
    if (!range) return std::nullopt;
    const auto row = [](const CellAddress& corner) { return std::clamp(corner.row, 0, kMaxRows - 1); };
    const auto col = [](const CellAddress& corner) { return std::clamp(corner.col, 0, kMaxCols - 1); };
    return RECT{col(range->first), row(range->first), col(range->last), row(range->last)};
}
