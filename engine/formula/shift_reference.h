// Where references go when cells are inserted, deleted, moved or pasted.
#pragma once

#include "engine/formula/evaluator.h"
#include "engine/formula/tokens.h"

// A deleted reference, and one that is pushed over the top or the left edge, has a negative row or column.
constexpr bool IsLost(const CellAddress& address) {
    return address.row < 0 || address.col < 0;
}

CellAddress ShiftAddress(CellAddress address, const FormulaRewrite& rewrite);

// None for a range that is deleted as a whole. A deletion that takes an end of it trims it.
std::optional<RangeAddress> ShiftRange(RangeAddress range, const FormulaRewrite& rewrite);

// The address with its "$" marks, or kDeletedReference.
std::string WriteAddress(const CellAddress& address);
