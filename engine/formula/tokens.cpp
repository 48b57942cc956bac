#include "engine/formula/tokens.h"

#include <algorithm>
#include <cfloat>

#include "engine/text/decimal.h"
#include "fuzzy/chk_array.h"
#include "platform/text.h"

namespace {

constexpr size_t kMaxColumnLetters = 5;
constexpr size_t kMaxRowDigits = 6;
constexpr int kLetters = 26;

constexpr char kNameQuote = '\'';
constexpr std::string_view kItemEnds = " +-*/)";

// A null character stands for the end of the text.
char CharAt(std::string_view text, size_t at) {
    return at < text.size() ? text[at] : '\0';
}

bool TakeWord(std::string_view& text, std::string_view word) {
    if (!StartsWithNoCase(text, word) || IsAlpha(CharAt(text, word.size()))) return false;
    text.remove_prefix(word.size());
    return true;
}

// Runs a recogniser on the text after its white space, and moves the text on only when that succeeds.
template <typename Recognizer>
auto AfterSpace(std::string_view& text, Recognizer recognize) {
    std::string_view rest = text;
    SkipSpace(rest);
    auto found = recognize(rest);
    if (found) text = rest;
    return found;
}

// A service or topic, up to the first of `ends` that is not within its single quotes.
std::string_view TakePart(std::string_view& text, std::string_view ends) {
    const size_t closing = text.starts_with(kNameQuote) ? text.find(kNameQuote, 1) : 0;
    std::string_view part = text.substr(0, text.find_first_of(ends, closing));
    text.remove_prefix(part.size());
    if (part.size() > 1 && part.front() == kNameQuote && part.back() == kNameQuote) {
        part = part.substr(1, part.size() - 2);
    }
    return part;
}

std::optional<std::string_view> TakeItem(std::string_view& text) {
    const bool quoted = text.starts_with(kNameQuote);
    const size_t end = quoted ? text.find(kNameQuote, 1) : text.find_first_of(kItemEnds);
    if (quoted && end == std::string_view::npos) return std::nullopt;
    const std::string_view item = quoted ? text.substr(1, end - 1) : text.substr(0, end);
    text.remove_prefix(quoted ? end + 1 : item.size());
    return item;
}

// Within a text literal, two quotes stand for one.
std::string NoDblQuote(std::string_view quoted) {
    std::string text;
    for (size_t at = 0; at < quoted.size(); at += quoted[at] == '"' ? 2 : 1) text += quoted[at];
    return text;
}

}  // namespace

void SkipSpace(std::string_view& text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
}

std::optional<CellAddress> IsCellAddr(std::string_view& text) {
    CellAddress address{.col = -1, .AbsC = text.starts_with('$')};
    size_t at = address.AbsC ? 1 : 0;
    for (size_t letters = 0; letters < kMaxColumnLetters && IsAlpha(CharAt(text, at)); ++letters) {
        address.col = (address.col + 1) * kLetters + (ToUpper(text[at++]) - 'A');
    }
    address.AbsR = CharAt(text, at) == '$';
    if (address.AbsR) ++at;
    int number = 0;
    for (size_t digits = 0; digits < kMaxRowDigits && IsDigit(CharAt(text, at)); ++digits) {
        number = number * 10 + (text[at++] - '0');
    }
    if (address.col < 0 || number == 0 || IsDigit(CharAt(text, at))) return std::nullopt;
    address.row = number - 1;
    text.remove_prefix(at);
    return address;
}

std::optional<RangeAddress> IsCellRange(std::string_view& text) {
    std::string_view rest = text;
    std::optional<CellAddress> first = IsCellAddr(rest);
    if (!first || !rest.starts_with(':')) return std::nullopt;
    rest.remove_prefix(1);
    std::optional<CellAddress> last = IsCellAddr(rest);
    if (!last) return std::nullopt;

    if (first->row >= last->row) {
        std::swap(first->row, last->row);
        std::swap(first->AbsR, last->AbsR);
    }
    if (first->col >= last->col) {
        std::swap(first->col, last->col);
        std::swap(first->AbsC, last->AbsC);
    }
    text = rest;
    return RangeAddress{*first, *last};
}

const tagQKNAME* IsName(const SHEET* sheet, std::string_view& text) {
    return AfterSpace(text, [sheet](std::string_view& rest) -> const tagQKNAME* {
        if (!sheet) return nullptr;
        for (const tagQKNAME& entry : ArraySpan(sheet->NamesP, sheet->nNames)) {
            const std::string_view name = TextOf(entry.name);
            if (!name.empty() && TakeWord(rest, name)) return &entry;
        }
        return nullptr;
    });
}

std::optional<double> IsNumber(std::string_view& text) {
    const auto number = AfterSpace(text, [](std::string_view& rest) { return TakeDecimal(rest, "eEdD"); });
    return number ? std::optional(std::clamp(*number, -DBL_MAX, DBL_MAX)) : std::nullopt;
}

std::optional<bool> IsLogical(std::string_view& text) {
    return AfterSpace(text, [](std::string_view& rest) -> std::optional<bool> {
        if (TakeWord(rest, "TRUE") || TakeWord(rest, "YES")) return true;
        if (TakeWord(rest, "FALSE") || TakeWord(rest, "NO")) return false;
        return std::nullopt;
    });
}

std::optional<std::string> IsString(std::string_view& text) {
    return AfterSpace(text, [](std::string_view& rest) -> std::optional<std::string> {
        if (!rest.starts_with('"')) return std::nullopt;
        for (size_t at = 1; at < rest.size(); ++at) {
            if (rest[at] == '"' && CharAt(rest, ++at) != '"') {
                const std::string_view quoted = rest.substr(1, at - 2);
                rest.remove_prefix(at);
                return NoDblQuote(quoted);
            }
        }
        return std::nullopt;
    });
}

bool IsRefErr(std::string_view& text) {
    return AfterSpace(text, [](std::string_view& rest) {
        if (!StartsWithNoCase(rest, kDeletedReference)) return false;
        rest.remove_prefix(kDeletedReference.size());
        return true;
    });
}

std::optional<ExtRefNames> IsExtRef(std::string_view& text) {
    return AfterSpace(text, [](std::string_view& rest) -> std::optional<ExtRefNames> {
        ExtRefNames reference{.service = kOwnService, .topic = TakePart(rest, "|!")};
        if (rest.starts_with('|')) {
            rest.remove_prefix(1);
            if (!reference.topic.empty()) reference.service = reference.topic;
            reference.topic = TakePart(rest, "!");
        }
        if (rest.empty() || reference.topic.empty()) return std::nullopt;
        rest.remove_prefix(1);
        const std::optional<std::string_view> item = TakeItem(rest);
        if (!item) return std::nullopt;
        reference.item = *item;
        return reference;
    });
}

std::string WriteExtRef(const ExtRefNames& reference) {
    std::string text = "'";
    return text.append(reference.service)
        .append("'|'")
        .append(reference.topic)
        .append("'!'")
        .append(reference.item)
        .append("'");
}
