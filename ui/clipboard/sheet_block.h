// The "Tarvo_Sheet" format: a rectangle of cells with their formats, sizes and fonts.
#pragma once

#include <optional>
#include <vector>

#include "engine/selection.h"
#include "ui/clipboard/cell_block.h"

struct SheetBlockHeader {
    HWND Owner;         // the window that it was copied from
    SeleLimits source;  // where it lay there; this is also its shape
    int nFonts;
};

// A block that has been checked from end to end. It points into the bytes it was read from.
struct SheetBlock {
    SheetBlockHeader header;
    std::vector<int> heights, widths;
    std::vector<LOGFONT> faces;
    ByteView bytes;
    size_t table;  // where the offsets of the cell records begin
};

// The block of the selection; none without a selection of cells.
std::optional<Bytes> SheetToBlock(const SHEET* sheet);

// Any program can supply the bytes. None when they are unsound.
std::optional<SheetBlockHeader> ReadSheetBlockHeader(ByteView bytes);
std::optional<SheetBlock> ReadSheetBlock(ByteView bytes);

// The cell in a row and column of the block, counted from its corner; none where the source had no cell.
std::optional<CellRecord> BlockCell(const SheetBlock& block, int row, int col);
