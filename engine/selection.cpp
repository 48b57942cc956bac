// Reading and setting the two corners of the selection.
#include "engine/selection.h"

#include <algorithm>
#include <tuple>

#include "engine/store.h"

// Converts between the two stored corners and ordered bounds. GetSeleLimits feeds the sheet's
// corners through CornerLimits, and GetOnlySeleCell builds on that result. A negative moving
// corner means no cells, which leaves GetSeleGraphic to read it as an object.
std::optional<SeleLimits> CornerLimits(const SHEET* sheet, const RECT& corners) {
    if (corners.right < 0 || corners.bottom < 0) return std::nullopt;
    SeleLimits limits{0, sheet->Rows - 1, 0, sheet->Cols - 1, corners.left < 0, corners.top < 0};
    // Corners may come in either order: top 7 and bottom 3 give rows 3 to 7.
    if (!limits.FullCols) std::tie(limits.row1, limits.row2) = std::minmax(corners.top, corners.bottom);
    if (!limits.FullRows) std::tie(limits.col1, limits.col2) = std::minmax(corners.left, corners.right);
    return limits;
}

std::optional<SeleLimits> GetSeleLimits(const SHEET* sheet) {
    if (!sheet) return std::nullopt;
    return CornerLimits(sheet, {sheet->TLSele.col, sheet->TLSele.row, sheet->BRSele.col, sheet->BRSele.row});
}

CELL* GetOnlySeleCell(const SHEET* sheet) {
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    return limits && limits->IsOneCell() ? GetCellPointer(sheet, limits->row1, limits->col1) : nullptr;
}

std::optional<int> GetSeleGraphic(const SHEET* sheet) {
    if (!sheet || !IsGraphicPosition(sheet->BRSele)) return std::nullopt;
    // Slot g is stored as ~g, so row -3 means slot 2.
    return ~sheet->BRSele.row;
}

void SetSeleCells(SHEET* sheet, const RECT& cells) {
    sheet->TLSele = {cells.left, cells.top};
    sheet->BRSele = {cells.right, cells.bottom};
}
