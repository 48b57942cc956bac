// The "Tarvo_Sheet" format: a rectangle of cells with their formats, sizes and fonts.
#pragma once

#include <optional>
#include <vector>

#include "engine/selection.h"
#include "engine/store.h"
#include "platform/bytes.h"

struct SheetBlockHeader {
    HWND Owner;         // the window that it was copied from
    SeleLimits source;  // where it lay there; this is also its shape
    int nFonts;
};

// A block that has been checked from end to end.
struct SheetBlock {
    SheetBlockHeader header;
    std::vector<int> heights, widths;
    std::vector<LOGFONT> faces;
    std::vector<ScopedCell> cells;  // row by row; null where the source had none
};

// The block of the selection; none without a selection of cells.
std::optional<Bytes> SheetToBlock(const SHEET* sheet);

// Any program can supply the bytes. None when they are unsound.
std::optional<SheetBlockHeader> ReadSheetBlockHeader(ByteView bytes);
std::optional<SheetBlock> ReadSheetBlock(ByteView bytes);
