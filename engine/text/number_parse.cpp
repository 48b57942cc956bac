// Reading a typed number: what stands before its digits, what stands after them, and the digits themselves.
#include <cmath>

#include "engine/host.h"
#include "engine/text/date_text.h"
#include "engine/text/decimal.h"
#include "engine/text/number_text.h"
#include "platform/text.h"

namespace {

constexpr std::string_view kExponentLetters = "eE";

struct Reading {
    std::string_view text;  // what is still to be read
    bool negative = false;
    Flags<NumberMark> marks;
};

// An empty setting matches nothing.
bool IsSeparator(char c, const std::string& separator) {
    return !separator.empty() && c == separator[0];
}

bool IsNumeral(char c) {
    return IsDigit(c) || IsSeparator(c, DecSep);
}

bool CanTakeSymbol(const Reading& reading) {
    return !CurrSym.empty() && !reading.marks.Any(NumberMark::Currency);
}

void TrimEnd(std::string_view& text) {
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
}

bool TakePrefix(Reading& reading) {
    std::string_view& text = reading.text;
    while (!text.empty() && !IsNumeral(text.front())) {
        if (CanTakeSymbol(reading) && text.starts_with(CurrSym)) {
            reading.marks.Set(NumberMark::Currency);
            text.remove_prefix(CurrSym.size());
            while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
            continue;
        }
        const bool parenthesis = text.front() == '(' && text.back() == ')';
        if (reading.negative || (!parenthesis && text.front() != '-')) return false;
        reading.negative = true;
        reading.marks.Set(NumberMark::Parentheses, parenthesis);
        text = text.substr(1, text.size() - (parenthesis ? 2 : 1));
    }
    return true;
}

bool TakeSuffix(Reading& reading) {
    std::string_view& text = reading.text;
    while (!text.empty() && !IsNumeral(text.back()) && text.back() != '%') {
        if (CanTakeSymbol(reading) && text.ends_with(CurrSym)) {
            reading.marks.Set(NumberMark::Currency);
            text.remove_suffix(CurrSym.size());
            TrimEnd(text);
            continue;
        }
        if (reading.negative || text.back() != '-') return false;
        reading.negative = true;
        text.remove_suffix(1);
    }
    return true;
}

// The number as TakeDecimal reads it, which also refuses a second point.
std::optional<std::string> PlainForm(Reading& reading) {
    std::string plain;
    for (std::string_view text = reading.text; !text.empty(); text.remove_prefix(1)) {
        const char c = text.front();
        if (IsNumeral(c)) {
            plain += IsDigit(c) ? c : '.';
        } else if (IsSeparator(c, ThouSep)) {
            reading.marks.Set(NumberMark::Thousands);
        } else if (text == "%") {
            reading.marks.Set(NumberMark::Percent);
        } else if (kExponentLetters.find(c) != std::string_view::npos) {
            return plain.append(text);
        } else {
            return std::nullopt;
        }
    }
    return plain;
}

}  // namespace

std::optional<TypedNumber> prsNumb(std::string_view text) {
    TrimEnd(text);
    Reading reading{text};
    if (!TakePrefix(reading) || !TakeSuffix(reading)) return std::nullopt;
    const std::optional<std::string> plain = PlainForm(reading);
    if (!plain) return std::nullopt;

    std::string_view rest = *plain;
    const std::optional<double> magnitude = TakeDecimal(rest, kExponentLetters);
    if (!magnitude || !rest.empty() || std::isinf(*magnitude)) return std::nullopt;
    const double value = reading.negative ? -*magnitude : *magnitude;
    return TypedNumber{reading.marks.Any(NumberMark::Percent) ? value / 100 : value, reading.marks};
}

std::optional<double> CheckNumber(std::string_view text) {
    if (const std::optional<TypedTime> typed = prstime(text)) {
        const SerialTime serial = BDToSerialTime(typed->time);
        return serial.inRange ? std::optional(serial.value) : std::nullopt;
    }
    const std::optional<TypedNumber> number = prsNumb(text);
    return number ? std::optional(number->value) : std::nullopt;
}
