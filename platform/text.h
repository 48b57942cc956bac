// Text in code page 1252. Nothing here depends on the process locale, or on Qt.
#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

// Letter tests know A to Z only.
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

constexpr bool IsAlpha(char c) {
    return IsUpper(c) || IsLower(c);
}

constexpr bool IsAlnum(char c) {
    return IsAlpha(c) || IsDigit(c);
}

constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// A record's text, which may be null.
constexpr std::string_view TextOf(const char* text) {
    return text ? text : "";
}

// Negative, zero or positive; bytes compare as unsigned, with A to Z folded to lower case.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// Without the white space at either end.
std::string_view Trim(std::string_view text);

// printf in the C locale.
[[gnu::format(printf, 1, 2)]] std::string Sprintf(const char* format, ...);
std::string VSprintf(const char* format, std::va_list arguments);

// The whole text, blanks around it aside, as one decimal number with "." and an optional sign. Refuses
// anything else, "nan", "inf", hexadecimal and overflow included.
std::optional<double> ParseDouble(std::string_view text);
std::optional<long long> ParseInteger(std::string_view text);

// Conversion at the edge of the program; line ends are left alone. A character that code page 1252
// lacks, and a byte that is not UTF-8, becomes "?".
std::string ToUtf8(std::string_view text);
std::string FromUtf8(std::string_view utf8);
