#include "engine/text/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/text.h"

namespace {

size_t SkipDigits(std::string_view text, size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

size_t SkipSign(std::string_view text, size_t at) {
    return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

// With its sign, without its letter; empty when the text does not begin with one.
std::string_view ExponentAt(std::string_view text, std::string_view letters) {
    if (text.empty() || letters.find(text[0]) == std::string_view::npos) return {};
    const size_t digits = SkipSign(text, 1);
    const size_t end = SkipDigits(text, digits);
    return end > digits ? text.substr(1, end - 1) : std::string_view();
}

// For a number beyond the range of a double, the place of its first digit tells which end it is beyond.
bool IsHuge(std::string_view mantissa, std::string_view exponent) {
    const double point = std::min(mantissa.find('.'), mantissa.size());
    const double firstDigit = mantissa.find_first_not_of("0.");
    const double tooLong = exponent.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
    return point - firstDigit + (exponent.empty() ? 0 : ParseDouble(exponent).value_or(tooLong)) > 0;
}

double Magnitude(std::string_view mantissa, std::string_view exponent) {
    std::string joined;
    if (!exponent.empty()) joined.append(mantissa).append(1, 'e').append(exponent);
    const std::string_view number = exponent.empty() ? mantissa : joined;

    double magnitude = 0;
    if (std::from_chars(number.begin(), number.end(), magnitude).ec == std::errc{}) return magnitude;
    return IsHuge(mantissa, exponent) ? HUGE_VAL : 0;
}

}  // namespace

std::optional<double> TakeDecimal(std::string_view& text, std::string_view exponentLetters) {
    const size_t start = SkipSign(text, 0);
    size_t end = SkipDigits(text, start);
    if (end < text.size() && text[end] == '.') end = SkipDigits(text, end + 1);
    const std::string_view mantissa = text.substr(start, end - start);
    if (mantissa.empty() || mantissa == ".") return std::nullopt;

    const std::string_view exponent = ExponentAt(text.substr(end), exponentLetters);
    const double magnitude = Magnitude(mantissa, exponent);
    const bool negative = text[0] == '-';
    text.remove_prefix(exponent.empty() ? end : end + 1 + exponent.size());
    return negative ? -magnitude : magnitude;
}
