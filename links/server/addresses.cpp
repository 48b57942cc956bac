// Cell and range addresses as the items of a link.
#include "links/server/addresses.h"

#include <algorithm>

#include "engine/formula/tokens.h"
#include "engine/host.h"
#include "platform/text.h"

namespace {

// A letter, and a number counted from 1, which comes out counted from 0.
std::optional<int> TakeIndex(std::string_view& text, char letter) {
    // From "R12C3" the letter R takes "R12", returns 11 and leaves "C3". The text is shortened
    // only on success. A letter with no readable number after it counts as 0 and is refused, as is
    // a number above INT16_MAX.
    if (text.empty() || ToUpper(text.front()) != letter) return std::nullopt;
    const std::string_view digits(text.begin() + 1, std::find_if_not(text.begin() + 1, text.end(), IsDigit));
    const long long number = ParseInteger(digits).value_or(0);
    if (number < 1 || number > INT16_MAX) return std::nullopt;
    text.remove_prefix(1 + digits.size());
    return static_cast<int>(number - 1);
}

// A failed column leaves the text already past the row, so the caller must pass a view it can
// throw away. COORD takes the column first.
std::optional<COORD> IsRCCell(std::string_view& text) {
    const std::optional<int> row = TakeIndex(text, 'R');
    const std::optional<int> col = row ? TakeIndex(text, 'C') : std::nullopt;
    if (!col) return std::nullopt;
    return COORD{*col, *row};
}

}  // namespace

std::optional<ItemAddress> IsA1Addr(std::string_view& text) {
    // The range is tried first, because "A1:B2" also begins with a cell, which would leave ":B2"
    // behind.
    if (const auto range = IsCellRange(text))
        return ItemAddress{{range->first.col, range->first.row, range->last.col, range->last.row}, true};
    if (const auto cell = IsCellAddr(text))
        return ItemAddress{{cell->col, cell->row, cell->col, cell->row}, false};
    return std::nullopt;
}

std::optional<ItemAddress> IsRCAddr(std::string_view& text) {
    std::string_view rest = text;
    const std::optional<COORD> first = IsRCCell(rest);
    if (!first) return std::nullopt;
    const bool isRange = rest.starts_with(':');
    if (isRange) rest.remove_prefix(1);
    // After a colon the second cell is required: "R1C1:" is no address at all, not the cell R1C1.
    // `text` moves on only when everything was read.
    const std::optional<COORD> last = isRange ? IsRCCell(rest) : first;
    if (!last) return std::nullopt;
    text = rest;
    return ItemAddress{{first->col, first->row, last->col, last->row}, isRange};
}

std::optional<std::string> ConvertAddr(std::string_view old, bool toRC) {
    const std::optional<ItemAddress> address = toRC ? IsA1Addr(old) : IsRCAddr(old);
    // The reader has shortened `old` by what it took, so anything left over means that the item
    // was more than an address.
    if (!address || !old.empty()) return std::nullopt;
    const auto write = [toRC](int row, int col) {
        return toRC ? Sprintf("R%dC%d", row + 1, col + 1) : CellAddr(row, col);
    };
    const RECT& cells = address->cells;
    // The range mark is kept, not worked out from the corners, so "R1C1:R1C1" comes out as "A1:A1"
    // and not as "A1".
    return write(cells.top, cells.left) + (address->isRange ? ":" + write(cells.bottom, cells.right) : "");
}
