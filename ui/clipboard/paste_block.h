// Pasting a sheet block onto the selection of the active window, which also completes a Cut.
#pragma once

#include "ui/clipboard/sheet_block.h"

enum class PasteMode : BYTE {
    Formats = 0x01,   // with the heights of whole rows and the widths of whole columns
    Values = 0x02,    // a formula becomes its result, unless Formulas is set too
    Formulas = 0x04,  // relative references move with them
    SkipBlanks = 0x80,
};
FLAG_ENUM(PasteMode)

constexpr Flags<PasteMode> kPasteAll = PasteMode::Formats | PasteMode::Values | PasteMode::Formulas;

// The cells that the block fills, which `SeleDst` makes the selection. None, after a message, when it does
// not fit.
std::optional<SeleLimits> SizePasteRegion(SHEET* dest, const SheetBlock& block, bool SeleDst);

// False when nothing was pasted or, for lack of memory, only a part.
bool PasteBlock(SHEET* dest, const SheetBlock& block, Flags<PasteMode> mode);
