/*
 * Cuts SYLK text into lines, lines into fields and fields into numbers, copying none of the text.
 * The views returned point into the caller's text, which must outlive them. GetSYLKRecord takes
 * one line off the front at each call and SplitRecord divides it; the other functions read single
 * values.
 */
#include "files/import/sylk_fields.h"

#include <algorithm>

#include "engine/formula/tokens.h"
#include "platform/text.h"

namespace {

constexpr std::string_view kLineEnds = "\r\n";
// Ten times this plus 9 still fits an int, so TakeInteger can hold the number down after each
// digit.
constexpr int kLargestInteger = 1'000'000;

// Empty only at the end of the record.
std::string_view TakeField(std::string_view& record) {
    while (TakeChar(record, ';')) continue;
    const std::string_view field = record.substr(0, record.find(';'));
    record.remove_prefix(field.size());
    return field;
}

}  // namespace

std::optional<std::string_view> GetSYLKRecord(std::string_view& text) {
    const size_t start = text.find_first_not_of(kLineEnds);
    // The line's own end stays in `text` and is skipped by the next call.
    const size_t end = text.find_first_of(kLineEnds, start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view record = text.substr(start, end - start);
    text.remove_prefix(end);
    return record;
}

SylkRecord SplitRecord(std::string_view record) {
    SylkRecord split{TakeField(record)};
    // "C;Y2;;X3" has type C and the fields Y2 and X3. Repeated semicolons yield no empty field,
    // which would end this loop early.
    for (std::string_view field; !(field = TakeField(record)).empty();) {
        split.fields.push_back({field.front(), field.substr(1)});
    }
    return split;
}

std::optional<int> TakeInteger(std::string_view& text) {
    std::string_view rest = text;
    SkipSpace(rest);
    const bool negative = TakeChar(rest, '-');
    if (!negative) TakeChar(rest, '+');
    if (rest.empty() || !IsDigit(rest.front())) return std::nullopt;

    int number = 0;
    for (; !rest.empty() && IsDigit(rest.front()); rest.remove_prefix(1)) {
        number = std::min(number * 10 + (rest.front() - '0'), kLargestInteger);
    }
    text = rest;
    return negative ? -number : number;
}

int IntegerOf(std::string_view value) {
    return TakeInteger(value).value_or(0);
}

bool TakeChar(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted)) return false;
    text.remove_prefix(1);
    return true;
}

int IndexOf(const SylkField& field) {
    // X3 gives 2. A field without a number gives -1, which is no position.
    return IntegerOf(field.value) - 1;
}

bool MovePosition(const SylkField& field, COORD& position) {
    if (field.letter != 'X' && field.letter != 'Y') return false;
    (field.letter == 'X' ? position.col : position.row) = IndexOf(field);
    return true;
}
