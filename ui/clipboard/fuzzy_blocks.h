// The two formats in which other programs can take fuzzy numbers. The program itself never reads them.
#pragma once

#include <optional>

#include "engine/sheet.h"
#include "platform/bytes.h"

// "Fuzzy_Number": none unless the selection is one cell with a fuzzy number.
std::optional<Bytes> ToFzNum(const SHEET* sheet);

// "Fuzzy_Array": each cell as missing, crisp or fuzzy. None for whole rows or columns.
std::optional<Bytes> ToFzNumBlock(const SHEET* sheet);
