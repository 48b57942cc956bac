// What is selected on a sheet: a rectangle of cells, a graphic object, or nothing.
#pragma once

#include <optional>

#include "engine/sheet.h"

// Ordered bounds, which may reach beyond the grid. Whole rows and columns end where the grid does.
struct SeleLimits {
    int row1, row2, col1, col2;
    bool FullRows, FullCols;

    constexpr RECT Cells() const { return {col1, row1, col2, row2}; }
    constexpr int RowCount() const { return row2 - row1 + 1; }
    constexpr int ColCount() const { return col2 - col1 + 1; }
    constexpr bool IsWholeSheet() const { return FullRows && FullCols; }
    constexpr bool IsBlock() const { return !FullRows && !FullCols; }
    constexpr bool IsOneCell() const { return IsBlock() && row1 == row2 && col1 == col2; }
};

// As `BRSele`: no cells, and no object.
constexpr COORD kNoSelection{-2, -1};

// None without a sheet or a selection of cells.
std::optional<SeleLimits> GetSeleLimits(const SHEET* sheet);

// The bounds that these corners would select. A negative left or top stands for whole rows or columns.
std::optional<SeleLimits> CornerLimits(const SHEET* sheet, const RECT& corners);

// The record of the selected cell; null when it has none, or the selection is not one cell.
CELL* GetOnlySeleCell(const SHEET* sheet);

// The slot that the selection names. It may be free: see GetGraphic.
std::optional<int> GetSeleGraphic(const SHEET* sheet);

// Sets the two corners, and neither draws nor moves the current cell.
void SetSeleCells(SHEET* sheet, const RECT& cells);
