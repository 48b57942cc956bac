// Where the objects of a sheet lie in its window.
#include "fuzzy/chk_array.h"
#include "graphs/host.h"
#include "platform/rect.h"
#include "platform/window.h"

namespace {

// Turns an object's anchor cell, pixel offset and size into a window rectangle or a range of
// cells, and finds the object under a point.
constexpr bool ContainsWithEdges(const RECT& rect, POINT point) {
    // PtInRect leaves out the right and bottom edges, hence the extra pixel: a rectangle from 0 to
    // 10 also contains 10.
    return PtInRect({rect.left, rect.top, rect.right + 1, rect.bottom + 1}, point);
}

// The row or column in which a distance from the start of `first` ends.
std::optional<int> IndexAtDistance(const SHEET* sheet, int (*sizeOf)(const SHEET*, int), int first, int limit,
                                   int distance) {
    for (int index = first; index <= limit; ++index) {
        const int size = sizeOf(sheet, index);
        if (distance <= size) return index;
        // Each cell is followed by a grid line one pixel wide. With cells of 20, a distance of 50
        // leaves 29, then 8, and so ends in the third cell.
        distance -= size + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<RECT> GetGraphRect(HWND hwnd, const SHEET* sheet, int gIndx) {
    const GRAPHIC* graphic = GetGraphic(sheet, gIndx);
    if (!graphic) return std::nullopt;
    const RECT anchor = GetCellRect(hwnd, sheet, graphic->cell.row, graphic->cell.col);
    return OffsetRect({0, 0, graphic->width, graphic->height}, anchor.left + graphic->xOff,
                      anchor.top + graphic->yOff);
}

std::optional<int> InGraphic(HWND hwnd, const SHEET* sheet, POINT point) {
    const RECT client = GetClientRect(hwnd);
    const RECT grid{sheet->RowLblWd + 1, sheet->ColLblHt + 1, client.right, client.bottom};
    if (!ContainsWithEdges(grid, point)) return std::nullopt;
    // The drawing order starts with the topmost object, so the first hit is the one that the user
    // sees.
    for (const tagGRFDRW& entry : ArraySpan(sheet->GrfDrH, sheet->nGrfDr)) {
        const std::optional<RECT> rect = GetGraphRect(hwnd, sheet, entry.draw);
        if (rect && ContainsWithEdges(*rect, point)) return entry.draw;
    }
    return std::nullopt;
}

std::optional<RECT> GetGraphCells(HWND, const SHEET* sheet, int gIndx) {
    const GRAPHIC* graphic = GetGraphic(sheet, gIndx);
    if (!graphic) return std::nullopt;
    const COORD anchor = graphic->cell;
    const auto lastCol =
        IndexAtDistance(sheet, GetColWd, anchor.col, kMaxCols, graphic->xOff + graphic->width);
    const auto lastRow =
        IndexAtDistance(sheet, GetRowHt, anchor.row, kMaxRows, graphic->yOff + graphic->height);
    // An object that reaches past the last column or row has no cell range.
    if (!lastCol || !lastRow) return std::nullopt;
    return RECT{anchor.col, anchor.row, *lastCol, *lastRow};
}
