// Cells as plain text: a tab between the fields of a row, and CR LF after each row. A text ends at its
// first NUL, or with its bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/sheet.h"

// The rows of a text and the fields of its widest row. Both are 0 for an empty text.
struct TextShape {
    int rows, cols;
    bool operator==(const TextShape&) const = default;
};

TextShape GetBlockRange(std::string_view text);

// The selected cells as they are shown; none without a selection of cells.
std::optional<std::string> SheetToTextB(const SHEET* sheet);

// Enters the fields as if typed, from the top left corner of `region`. The text is repeated as often as it
// fits, and nothing outside the region is written. `Update` redraws each cell. False when it stopped early.
bool StuffTextB(HWND hwnd, SHEET* dest, std::string_view text, const RECT& region, bool Update);

// The cells that the text fills when it is pasted onto the selection, which `SeleDst` then makes the
// selection. None for an empty text and, after a message, for one that does not fit.
std::optional<RECT> SizePasteTextRegion(SHEET* dest, std::string_view text, bool SeleDst);

// Pastes onto the selection of the active window's sheet.
bool PasteTextB(SHEET* dest, std::string_view text);
