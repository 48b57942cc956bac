// The display text of a number.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/host.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "platform/text.h"

namespace {

// The largest double with the most decimals that a format can ask for.
constexpr size_t kLongestDigits = 512;
constexpr size_t kGroupLength = 3;

// In a pattern, "1" stands for the digits and "$" for the currency symbol. The rest of a layout says what it
// puts after the digits, so that positive and negative amounts can be lined up.
struct Layout {
    std::string_view withSymbol, withoutSymbol;
    int pad = 0;  // characters other than the symbol and its blank
    bool symbolTrails = false;
    int symbolBlanks = 0;
};

constexpr Layout kUnknownPositive{"!cs+", "1"};
constexpr Layout kUnknownNegative{"!cs-", "!cs-"};

// By CurrSymPos.
constexpr Layout kPositiveLayouts[] = {
    {"$1", "1"},
    {"1$", "1", 0, true},
    {"$ 1", "1"},
    {"1 $", "1", 0, true, 1},
};

// By CurrSymNeg.
constexpr Layout kNegativeLayouts[] = {
    kUnknownNegative,
    {"-$1", "-1"},
    {"$-1", "-1"},
    {"$1-", "1-", 1},
    kUnknownNegative,
    {"-1$", "-1", 0, true},
    {"1-$", "1-", 1, true},
    {"1$-", "1-", 1, true},
    {"-1 $", "-1", 0, true, 1},
    {"-$ 1", "- 1"},
    {"1 $-", "1 -", 2, true},
};

const Layout& LayoutOf(std::span<const Layout> layouts, int code, const Layout& unknown) {
    return code >= 0 && code < std::ssize(layouts) ? layouts[code] : unknown;
}

int TrailingWidth(const Layout& layout) {
    return layout.symbolTrails ? static_cast<int>(CurrSym.size()) + layout.symbolBlanks : 0;
}

std::string Convert(double magnitude, std::chars_format style, int precision) {
    char digits[kLongestDigits];
    char* end = std::to_chars(digits, digits + kLongestDigits, magnitude, style, std::max(precision, 0)).ptr;
    std::transform(digits, end, digits, ToUpper);
    return {digits, end};
}

std::string PlainDigits(double magnitude, const NMATTR& format) {
    using enum std::chars_format;
    if (format.numfmt.Any(NumFmt::General)) return Convert(magnitude, general, format.numsig);
    if (format.numfmt.Any(NumFmt::Integer)) return Convert(magnitude, fixed, 0);
    if (format.numfmt.Any(NumFmt::Fixed)) return Convert(magnitude, fixed, format.numdec);
    if (format.numfmt.Any(NumFmt::Scientific)) return Convert(magnitude, scientific, format.numdec);
    return {};
}

void DecimalSep(std::string& digits) {
    if (const size_t point = digits.find('.'); point != std::string::npos) digits.replace(point, 1, DecSep);
}

// Groups the digits before the decimal separator, unless there is an exponent.
void ThousandSep(std::string& digits) {
    if (digits.find('E') != std::string::npos) return;
    size_t end = std::ranges::find_if_not(digits, IsDigit) - digits.begin();
    for (; end > kGroupLength; end -= kGroupLength) digits.insert(end - kGroupLength, ThouSep);
}

std::string DigitText(double value, const NMATTR& format) {
    const bool percent = format.numfmt.Any(NumFmt::Percent);
    std::string digits = PlainDigits(std::fabs(value) * (percent ? 100 : 1), format);
    if (percent) digits += '%';
    if (DecSep.size() == 1 && DecSep[0] != '.') DecimalSep(digits);
    if (format.numfmt.Any(NumFmt::Thousands)) ThousandSep(digits);
    return digits;
}

void AppendPattern(std::string& text, std::string_view pattern, std::string_view digits) {
    for (const char place : pattern) {
        switch (place) {
            case '1': text += digits; break;
            case '$': text += CurrSym; break;
            default: text += place;
        }
    }
}

}  // namespace

std::string NumberToText(double value, const NMATTR& format) {
    const Layout& positive = LayoutOf(kPositiveLayouts, CurrSymPos, kUnknownPositive);
    const Layout& negative = LayoutOf(kNegativeLayouts, CurrSymNeg, kUnknownNegative);
    const bool isNegative = value < 0;
    const bool parentheses = format.numfmt.Any(NumFmt::Parentheses);
    const bool currency = format.numfmt.Any(NumFmt::Currency);
    const Layout& layout = isNegative && !parentheses ? negative : positive;

    std::string text;
    if (isNegative && parentheses) text += '(';
    AppendPattern(text, currency ? layout.withSymbol : layout.withoutSymbol, DigitText(value, format));
    if (parentheses) {
        text += isNegative ? ')' : ' ';
    } else if (!isNegative) {
        text.append(negative.pad, ' ');
    }
    if (currency) {
        const int excess = TrailingWidth(positive) - TrailingWidth(negative);
        text.append(std::max(isNegative ? excess : -excess, 0), ' ');
    }
    if (text.size() > kMaxDisplayText) text.resize(kMaxDisplayText);
    return text;
}

std::string FormatValue(double value, const NMATTR& format) {
    return format.numfmt.Any(NumFmt::DateTime) ? NumberToDateTime(value, format.datfmt, format.timfmt)
                                               : NumberToText(value, format);
}
