// Recognising the words of a formula. Each function looks at the start of `text`; it takes what it recognises
// off the text, and otherwise leaves the text alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host.h"

// As written, so that it may lie far beyond the grid.
struct CellAddress {
    int row, col;
    bool AbsR, AbsC;  // that half carries "$"
    bool operator==(const CellAddress&) const = default;
};

struct RangeAddress {
    CellAddress first, last;
    bool operator==(const RangeAddress&) const = default;
};

// Whether a sheet can have that cell.
constexpr bool IsWithinLimits(const CellAddress& address) {
    return address.row < kMaxRows && address.col < kMaxCols;
}

void SkipSpace(std::string_view& text);

// Up to five letters and six digits, with nothing before them.
std::optional<CellAddress> IsCellAddr(std::string_view& text);

// Two addresses and a colon. The corners come out in order, each "$" staying with its row or column.
std::optional<RangeAddress> IsCellRange(std::string_view& text);

// The rest skip white space first.

// The first of the sheet's names that matches, in any case, and is not followed by a letter; or null.
const tagQKNAME* IsName(const SHEET* sheet, std::string_view& text);

// A decimal number with an optional sign, "." and an exponent after E or D. One that is too large reads as
// the largest there is.
std::optional<double> IsNumber(std::string_view& text);

// TRUE, YES, FALSE or NO.
std::optional<bool> IsLogical(std::string_view& text);

// The contents of a literal in double quotes, within which two of them stand for one.
std::optional<std::string> IsString(std::string_view& text);

// The word that stands in place of a reference to deleted cells.
constexpr std::string_view kDeletedReference = "!REF";
bool IsRefErr(std::string_view& text);

// Each part may stand in single quotes, which come off. Without a service it is kOwnService.
std::optional<ExtRefNames> IsExtRef(std::string_view& text);

// The reference that names these three, in the form that IsExtRef reads back.
std::string WriteExtRef(const ExtRefNames& reference);
