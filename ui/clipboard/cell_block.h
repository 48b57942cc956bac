// The "Tarvo_Cell" format, in which one cell travels on the clipboard and over DDE. Over DDE a range is its
// shape and then one such block for each cell, row by row.
#pragma once

#include <optional>

#include "engine/store.h"
#include "platform/bytes.h"

// None when the block would be 65535 bytes or more.
std::optional<Bytes> CellToBlock(const CELL* cell, int row, int col);

// The block of a position without a cell.
Bytes NullCellToBlock(int row, int col);

// The block of the selection, when that is one existing cell.
std::optional<Bytes> SheetToBCell(const SHEET* sheet);

// Reads the block at the reader's position and moves past it. Null, and the reader fails, when any size,
// offset, text or fuzzy number in it is unsound.
ScopedCell ReadCellBlock(ByteReader& reader);

struct BRANGEHDR {
    int rows, cols;
};

void WriteRangeHeader(ByteWriter& writer, const BRANGEHDR& header);
BRANGEHDR ReadRangeHeader(ByteReader& reader);
