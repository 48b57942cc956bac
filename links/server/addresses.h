// Cell and range addresses as the items of a link: in the A1 form, or as R1C1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

// As written, so that it may lie beyond the grid. A single cell has two equal corners.
struct ItemAddress {
    RECT cells;
    bool isRange;
    bool operator==(const ItemAddress&) const = default;
};

// Each takes the address that `text` begins with off the text. The corners of an A1 range come out in order,
// those of an R1C1 range as they stand.
std::optional<ItemAddress> IsA1Addr(std::string_view& text);
std::optional<ItemAddress> IsRCAddr(std::string_view& text);

// The address in the other form; none unless all of `old` is an address in the form that is to be left.
std::optional<std::string> ConvertAddr(std::string_view old, bool toRC);
