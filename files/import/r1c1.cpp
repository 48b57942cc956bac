/*
 * Turns SYLK references into zero-based positions or A1 text. RCAddr reads one half, TakeReference
 * joins a row half and a column half and checks the limits, and the two public functions use it
 * for whole formulas and for single ranges. A failed attempt may already have taken characters, so
 * it is made on a copy of the text.
 */
#include "files/import/r1c1.h"

#include "engine/formula/tokens.h"
#include "engine/host.h"
#include "files/import/sylk_fields.h"
#include "platform/text.h"

namespace {

struct Index {
    int value;
    bool abs;
};

// The row or the column half, which begins with `letter`.
std::optional<Index> RCAddr(char letter, int base, std::string_view& text) {
    if (!TakeChar(text, letter)) return std::nullopt;
    // R3 gives 2, absolute. R0 gives -1, which TakeReference refuses.
    if (!text.empty() && IsDigit(text.front())) return Index{*TakeInteger(text) - 1, true};
    if (!TakeChar(text, '[')) return Index{base, false};

    const bool isSigned = text.starts_with('+') || text.starts_with('-');
    const std::optional<int> offset = TakeInteger(text);
    // The sign is required: with base 4, [-1] gives 3, but [1] is no reference.
    if (!isSigned || !offset || !TakeChar(text, ']')) return std::nullopt;
    return Index{base + *offset, false};
}

std::optional<CellAddress> TakeReference(int row, int col, std::string_view& text) {
    const std::optional<Index> r = RCAddr('R', row, text);
    const std::optional<Index> c = r ? RCAddr('C', col, text) : std::nullopt;
    if (!c) return std::nullopt;
    const CellAddress address{r->value, c->value, r->abs, c->abs};
    return address.row >= 0 && address.col >= 0 && IsWithinLimits(address) ? std::optional(address)
                                                                           : std::nullopt;
}

bool IsWordChar(char c) {
    return IsAlnum(c) || c == '_';
}

}  // namespace

std::string RCtoA1(int row, int col, std::string_view In) {
    std::string Out;
    bool inQuotes = false, inWord = false;
    while (!In.empty()) {
        std::string_view rest = In;
        const auto address = inQuotes || inWord ? std::nullopt : TakeReference(row, col, rest);
        // The character after it decides too: R1C1 is replaced, but R1C1X is copied as it stands,
        // since its first letter sets inWord for the rest.
        if (address && (rest.empty() || !IsWordChar(rest.front()))) {
            Out += CellAddr(address->row, address->col, address->AbsR, address->AbsC);
            In = rest;
            continue;
        }
        // A doubled quote within a text flips this twice and so changes nothing.
        inQuotes ^= In.front() == '"';
        inWord = IsWordChar(In.front());
        Out += In.front();
        In.remove_prefix(1);
    }
    return Out;
}

std::optional<RECT> RCtoLoc(int row, int col, std::string_view In) {
    const std::optional<CellAddress> first = TakeReference(row, col, In);
    if (!first) return std::nullopt;
    const std::optional<CellAddress> last = TakeChar(In, ':') ? TakeReference(row, col, In) : first;
    if (!last || !In.empty()) return std::nullopt;
    return RECT{first->col, first->row, last->col, last->row};
}
