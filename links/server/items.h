// What an item of a document stands for.
#pragma once

#include "engine/sheet.h"
#include "links/server/addresses.h"

// More than this are not followed, poked or sent as records. No text answer could hold them either.
constexpr int kMaxServedCells = 32767;

struct CellItem {
    RECT cells;  // in order, and within the largest grid
    bool isRange;
    bool isName;

    int Rows() const { return cells.bottom - cells.top + 1; }
    int Cols() const { return cells.right - cells.left + 1; }
    int Count() const { return Rows() * Cols(); }
};

// The whole item must be an A1 address, an R1C1 address or a defined name, which are tried in that order.
std::optional<CellItem> FindCellItem(const SHEET* sheet, std::string_view item);

// The slot that an item "graphic_N" names, whether or not it holds an object.
std::optional<int> FindGraphicItem(std::string_view item);
