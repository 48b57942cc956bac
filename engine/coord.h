// Positions and rectangles on a sheet. Rows and columns count from 0.
#pragma once

#include <algorithm>
#include <optional>

#include "platform/types.h"

constexpr int kMaxRows = 4096;
constexpr int kMaxCols = 4096;

// Column first. Graphic object g stands in a position as (~g, ~g).
struct COORD {
    int col, row;
    bool operator==(const COORD&) const = default;
};

constexpr COORD kNoCell{-1, -1};

// The position itself when a sheet can have a cell there.
constexpr COORD NearestCell(COORD position) {
    return {std::clamp(position.col, 0, kMaxCols - 1), std::clamp(position.row, 0, kMaxRows - 1)};
}

constexpr COORD GraphicPosition(int gIndx) {
    return {~gIndx, ~gIndx};
}

constexpr bool IsGraphicPosition(COORD position) {
    return position.row < 0 && position.row == position.col;
}

// A rectangle of cells is a RECT of columns and rows whose right and bottom are included.
constexpr bool IsCellInRect(const RECT& cells, int row, int col) {
    return row >= cells.top && row <= cells.bottom && col >= cells.left && col <= cells.right;
}

constexpr RECT kAllCells{0, 0, kMaxCols - 1, kMaxRows - 1};

constexpr bool ContainsCells(const RECT& outer, const RECT& inner) {
    return IsCellInRect(outer, inner.top, inner.left) && IsCellInRect(outer, inner.bottom, inner.right);
}

// The cells that two rectangles share, if any.
constexpr std::optional<RECT> MyIntersectRect(const RECT& a, const RECT& b) {
    const RECT common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    if (common.left > common.right || common.top > common.bottom) return std::nullopt;
    return common;
}

// What an insertion, deletion or move does to the positions of a sheet. A null rectangle holds nothing.
struct RegionShift {
    int rShft, cShft;
    bool IsInsert;
    const RECT* ShftRect;  // the cells that move
    const RECT* KillRect;  // the cells that go, unless IsInsert
};
