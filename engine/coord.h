// Positions and rectangles on a sheet. Rows and columns count from 0.
#pragma once

#include "platform/types.h"

constexpr int kMaxRows = 4096;
constexpr int kMaxCols = 4096;

// Column first. Graphic object g stands in a position as (~g, ~g).
struct COORD {
    int col, row;
    bool operator==(const COORD&) const = default;
};

constexpr COORD kNoCell{-1, -1};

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

// What an insertion, deletion or move does to the positions of a sheet. A null rectangle holds nothing.
struct RegionShift {
    int rShft, cShft;
    bool IsInsert;
    const RECT* ShftRect;  // the cells that move
    const RECT* KillRect;  // the cells that go, unless IsInsert
};
