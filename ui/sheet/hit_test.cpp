/*
 * Finds what a pixel of the window falls on by asking the two axes of the sheet. Each row test is
 * its column test with the axes exchanged, so a change to one belongs in the other too. An empty
 * result means that nothing of that sort is there. GrabAt needs no sheet, just a rectangle.
 */
#include "ui/sheet/hit_test.h"

#include <cstdlib>

#include "platform/rect.h"
#include "ui/sheet/geometry.h"

namespace {

constexpr int kEdgeReach = 2;
constexpr int kHandleSize = 4;

// The labels of one direction lie before the other's origin.
bool IsInStrip(const Axis& other, POINT point) {
    return other.Of(point) >= 0 && other.Of(point) < other.Origin();
}

std::optional<int> ShownIndexAt(const Axis& axis, int pixel) {
    const std::optional<int> index = pixel >= axis.Origin() ? axis.IndexAt(pixel) : std::nullopt;
    // An empty optional compares less than any number, so it passes this test and is returned
    // empty.
    return index < axis.Limit() ? index : std::nullopt;
}

std::optional<int> EdgeNear(const Axis& axis, int pixel) {
    int start = axis.Origin();
    // The start of an index is the far edge of the one before, hence `index - 1` and a loop that
    // takes in the limit itself. With an origin of 40 and a column 0 that is 60 wide, column 1
    // starts at 101, and pixels 99 to 103 give column 0.
    for (int index = axis.First(); index <= axis.Limit() && pixel >= start - kEdgeReach; ++index) {
        if (index > 0 && pixel <= start + kEdgeReach) return index - 1;
        start += axis.Size(index) + 1;
    }
    return std::nullopt;
}

}  // namespace

bool InSeleAll(const SHEET* sheet, POINT point) {
    return IsInStrip(RowsOf(sheet), point) && IsInStrip(ColumnsOf(sheet), point);
}

std::optional<int> InColLbl(const SHEET* sheet, POINT point) {
    return IsInStrip(RowsOf(sheet), point) ? ShownIndexAt(ColumnsOf(sheet), point.x) : std::nullopt;
}

std::optional<int> InRowLbl(const SHEET* sheet, POINT point) {
    return IsInStrip(ColumnsOf(sheet), point) ? ShownIndexAt(RowsOf(sheet), point.y) : std::nullopt;
}

std::optional<int> InColLblEdge(const SHEET* sheet, POINT point) {
    return IsInStrip(RowsOf(sheet), point) ? EdgeNear(ColumnsOf(sheet), point.x) : std::nullopt;
}

std::optional<int> InRowLblEdge(const SHEET* sheet, POINT point) {
    return IsInStrip(ColumnsOf(sheet), point) ? EdgeNear(RowsOf(sheet), point.y) : std::nullopt;
}

std::optional<COORD> InCell(HWND hwnd, const SHEET* sheet, POINT point) {
    if (!PtInRect(GetGridRect(hwnd, sheet), point)) return std::nullopt;
    const std::optional<int> col = ShownIndexAt(ColumnsOf(sheet), point.x),
                             row = ShownIndexAt(RowsOf(sheet), point.y);
    return col && row ? std::optional(COORD{*col, *row}) : std::nullopt;
}

Grab GrabAt(const RECT& object, POINT point) {
    // In an object too small for two handles, left and top win, so a resize never takes two
    // opposite sides.
    const bool left = point.x - object.left < kHandleSize,
               right = !left && object.right - point.x < kHandleSize;
    const bool top = point.y - object.top < kHandleSize,
               bottom = !top && object.bottom - point.y < kHandleSize;
    const bool atSide = left || right, atEnd = top || bottom;
    // `left == top` holds at the top left and bottom right corners, which share a diagonal.
    if (atSide && atEnd) return {left, top, right, bottom, left == top ? IDC_SIZENWSE : IDC_SIZENESW};

    const auto isMidway = [](int at, int from, int to) {
        return std::abs(at - (from + to) / 2) < kHandleSize / 2;
    };
    if (atSide && isMidway(point.y, object.top, object.bottom))
        return {left, false, right, false, IDC_SIZEWE};
    if (atEnd && isMidway(point.x, object.left, object.right)) return {false, top, false, bottom, IDC_SIZENS};
    return {true, true, true, true};
}
