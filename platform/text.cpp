#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdio>

namespace {

// Code page 1252 is Latin-1 but for these 32 bytes. The five that it leaves open keep their own value.
constexpr char32_t kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr char32_t kLastLatin1 = 0xFF;
constexpr char kNoCharacter = '?';

bool IsSpecial(char32_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

char ToCodePage(char32_t code) {
    if (code <= kLastLatin1 && !IsSpecial(code)) return static_cast<char>(code);
    const auto found = std::ranges::find(kSpecials, code);
    if (found == kSpecials.end()) return kNoCharacter;
    return static_cast<char>(kFirstSpecial + (found - kSpecials.begin()));
}

void AppendUtf8(std::string& utf8, char32_t code) {
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | code >> 6);
    } else {
        utf8 += static_cast<char>(0xE0 | code >> 12);
        utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
}

// Takes one character off the front of a text that is not empty.
char32_t TakeUtf8(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kNoCharacter;

    const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & 0x3F >> trailing;
    for (int i = 0; i < trailing; ++i) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kNoCharacter;
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    const bool overlong = trailing > 1 && code < 0x800;
    return overlong ? kNoCharacter : code;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    const size_t firstDigit = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    if (firstDigit >= text.size() || !(IsDigit(text[firstDigit]) || text[firstDigit] == '.')) return {};
    if (text.starts_with('+')) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end) return {};
    return number;
}

}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int difference =
            static_cast<unsigned char>(ToLower(a[i])) - static_cast<unsigned char>(ToLower(b[i]));
        if (difference != 0) return difference;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string Sprintf(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = VSprintf(format, arguments);
    va_end(arguments);
    return text;
}

std::string VSprintf(const char* format, std::va_list arguments) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t oldLocale = uselocale(cLocale);

    std::va_list again;
    va_copy(again, arguments);
    char shortText[128];
    const size_t length = std::max(0, std::vsnprintf(shortText, sizeof shortText, format, arguments));
    std::string text(shortText, std::min(length, sizeof shortText - 1));
    if (length > text.size()) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, format, again);
    }
    va_end(again);

    uselocale(oldLocale);
    return text;
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

std::optional<long long> ParseInteger(std::string_view text) {
    return ParseWhole<long long>(text);
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const unsigned char byte : text) {
        AppendUtf8(utf8, IsSpecial(byte) ? kSpecials[byte - kFirstSpecial] : byte);
    }
    return utf8;
}

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) text += ToCodePage(TakeUtf8(utf8));
    return text;
}
