// Reading a typed date or time, token by token. Each reader is false for a token that cannot be part of one.
#include <algorithm>

#include "engine/text/date_text.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace {

constexpr std::string_view kTokenSeparators = " \n";
constexpr int kLargestField = 32767;
constexpr int kLastDay = 31;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
constexpr int kNoon = 12;

enum class HalfDay { Am, Pm };

// What has been typed so far.
struct Fields {
    std::optional<int> yr, mo, dm, hr, mn, sc, wd;
    std::optional<HalfDay> half;
};

// Up to three numbers with the same separator between them.
struct NumberGroup {
    std::array<int, 3> numbers{};
    size_t count = 0;
    char separator = '\0';
};

std::string_view TakeToken(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kTokenSeparators), text.size()));
    const std::string_view token = text.substr(0, text.find_first_of(kTokenSeparators));
    text.remove_prefix(token.size());
    return token;
}

bool TakeChar(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted)) return false;
    text.remove_prefix(1);
    return true;
}

// A whole number with an optional sign. One that is too large comes out just above kLargestField.
std::optional<int> TakeInteger(std::string_view& text) {
    std::string_view rest = text;
    const bool negative = TakeChar(rest, '-');
    if (!negative) TakeChar(rest, '+');
    if (rest.empty() || !IsDigit(rest[0])) return std::nullopt;
    int number = 0;
    for (; !rest.empty() && IsDigit(rest[0]); rest.remove_prefix(1)) {
        number = std::min(number * 10 + (rest[0] - '0'), kLargestField + 1);
    }
    text = rest;
    return negative ? -number : number;
}

bool IsField(int number) {
    return number >= 0 && number <= kLargestField;
}

// Whatever follows the last number is left on the token.
NumberGroup TakeNumberGroup(std::string_view& token) {
    NumberGroup group;
    group.numbers[group.count++] = TakeInteger(token).value_or(-1);
    if (token.empty() || std::string_view(":/-").find(token[0]) == std::string_view::npos) return group;

    group.separator = token[0];
    while (group.count < group.numbers.size()) {
        std::string_view rest = token;
        const std::optional<int> number = TakeChar(rest, group.separator) ? TakeInteger(rest) : std::nullopt;
        if (!number) break;
        group.numbers[group.count++] = *number;
        token = rest;
    }
    return group;
}

// A full or short name, which must end the token or stand before a "-".
std::optional<int> TakeMonthName(std::string_view& token) {
    const std::string_view word = token.substr(0, token.find('-'));
    for (int mo = 0; mo < kMonthsPerYear; ++mo) {
        if (!EqualsNoCase(word, Mon[mo]) && !EqualsNoCase(word, Mon[mo].substr(0, kShortNameLength)))
            continue;
        token.remove_prefix(word.size());
        return mo;
    }
    return std::nullopt;
}

std::optional<int> WeekdayNamed(std::string_view token) {
    const std::string_view letters(token.begin(), std::ranges::find_if_not(token, IsAlpha));
    if (letters.size() < kShortNameLength) return std::nullopt;
    const auto day = std::ranges::find_if(Dow, [&](auto name) { return StartsWithNoCase(name, letters); });
    return day == Dow.end() ? std::nullopt : std::optional<int>(day - Dow.begin());
}

// The marker that a token ends with.
std::optional<HalfDay> EndingMarker(std::string_view token) {
    if (token.size() > 1 && ToLower(token.back()) == 'm') token.remove_suffix(1);
    switch (ToLower(token.back())) {
        case 'a': return HalfDay::Am;
        case 'p': return HalfDay::Pm;
        default: return std::nullopt;
    }
}

// What follows a month's name in its token: nothing, or "-" and the year.
bool ReadYearSuffix(std::string_view suffix, Fields& fields) {
    if (!TakeChar(suffix, '-')) return true;
    const std::optional<int> year = TakeInteger(suffix);
    if (!year || !IsField(*year)) return false;
    fields.yr = NormYear(*year);
    return true;
}

// A number after a month's name is its day or its year. Any other token is left for later.
bool ReadAfterMonth(std::string_view& text, Fields& fields) {
    std::string_view rest = text;
    std::string_view token = TakeToken(rest);
    if (token.empty() || !IsDigit(token[0])) return true;
    text = rest;

    const int number = *TakeInteger(token);
    if (!IsField(number) || (!token.empty() && token != ",")) return false;
    if (number <= kLastDay) {
        fields.dm = number;
    } else {
        fields.yr = NormYear(number);
    }
    return true;
}

bool ReadWord(std::string_view token, std::string_view& text, Fields& fields) {
    if (const std::optional<int> weekday = WeekdayNamed(token)) {
        fields.wd = weekday;
        return true;
    }
    if (const std::optional<int> month = TakeMonthName(token)) {
        fields.mo = month;
        return token.empty() ? ReadAfterMonth(text, fields) : ReadYearSuffix(token, fields);
    }
    fields.half = EndingMarker(token);
    return StartsWithNoCase("AM", token) || StartsWithNoCase("PM", token);
}

bool ReadNumericDate(const NumberGroup& group, Fields& fields) {
    const auto [month, second, year] = group.numbers;
    if (month < 1 || month > kMonthsPerYear) return false;
    fields.mo = month - 1;
    if (group.separator == '/' && group.count == 2 && second > kLastDay) {
        fields.yr = NormYear(second);
        return true;
    }
    fields.dm = second;
    if (group.count == 3) fields.yr = NormYear(year);
    return second <= kLastDay;
}

bool ReadClockTime(const NumberGroup& group, std::string_view token, Fields& fields) {
    const auto [hour, minute, second] = group.numbers;
    fields.hr = hour;
    fields.mn = minute;
    if (group.count == 3) fields.sc = second;
    if (const std::optional<HalfDay> half = EndingMarker(token)) fields.half = half;
    return hour <= kLastHour && minute <= kLastMinute;
}

// An hour, a year, or the day before a month's name.
bool ReadLoneNumber(int number, std::string_view suffix, Fields& fields) {
    if (TakeChar(suffix, '-')) {
        fields.dm = number;
        fields.mo = TakeMonthName(suffix);
        return fields.mo && ReadYearSuffix(suffix, fields);
    }
    if (number <= kLastHour) {
        fields.hr = number;
    } else {
        fields.yr = NormYear(number);
    }
    return suffix.empty();
}

bool ReadNumbers(std::string_view token, Fields& fields) {
    std::string_view suffix = token;
    const NumberGroup group = TakeNumberGroup(suffix);
    if (!std::ranges::all_of(group.numbers, IsField)) return false;
    if (group.count == 1) return ReadLoneNumber(group.numbers[0], suffix, fields);
    return group.separator == ':' ? ReadClockTime(group, token, fields) : ReadNumericDate(group, fields);
}

// On the 24-hour clock; none when the hour needs minutes or contradicts its marker.
std::optional<int> HourOf(const Fields& fields) {
    if (!fields.hr) return 0;
    const int hour = *fields.hr;
    if (!fields.half) return fields.mn ? fields.hr : std::nullopt;
    if (fields.half == HalfDay::Pm) return hour >= 1 && hour < kNoon ? hour + kNoon : hour;
    return hour <= kNoon ? std::optional(hour % kNoon) : std::nullopt;
}

std::optional<TypedTime> Complete(const Fields& fields) {
    const std::optional<int> hour = HourOf(fields);
    const bool hasDate = fields.mo || (fields.wd && (fields.yr || fields.hr));
    if (!hour || (!hasDate && !fields.hr)) return std::nullopt;

    const std::tm today = GetLocalTime();
    const BD_TIME time = NormalizeTime({.yr = fields.yr.value_or(today.tm_year),
                                        .mo = fields.mo.value_or(today.tm_mon),
                                        .dm = fields.mo ? fields.dm.value_or(1) : today.tm_mday,
                                        .hr = *hour,
                                        .mn = fields.mn.value_or(0),
                                        .sc = fields.sc.value_or(0)});
    if (fields.wd && fields.wd != time.wd) MessageBeep();
    return TypedTime{time, hasDate, fields.hr.has_value()};
}

}  // namespace

std::optional<TypedTime> prstime(std::string_view text) {
    Fields fields;
    for (std::string_view token = TakeToken(text); !token.empty(); token = TakeToken(text)) {
        const bool read = IsAlpha(token[0]) ? ReadWord(token, text, fields)
                                            : IsDigit(token[0]) && ReadNumbers(token, fields);
        if (!read) return std::nullopt;
    }
    return Complete(fields);
}
