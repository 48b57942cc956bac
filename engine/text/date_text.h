// Dates and times as the user sees and types them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/attr.h"
#include "engine/text/serial_date.h"

// The short form of a name is its first three letters.
constexpr size_t kShortNameLength = 3;
constexpr std::array<std::string_view, 7> Dow{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, kMonthsPerYear> Mon{"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};

// "!DATE" for a serial that is not valid.
std::string NumberToDateTime(double value, Flags<DateFmt> datfmt, Flags<TimeFmt> timfmt);

// The two halves; each is empty unless its format says to show it. The fields must be in their ranges.
std::string NumberToDate(const BD_TIME& bTime, Flags<DateFmt> datfmt);
std::string NumberToTime(const BD_TIME& bTime, Flags<TimeFmt> timfmt);

struct TypedTime {
    BD_TIME time;  // what was not typed is today's, at midnight; the year may be outside the serial range
    bool hasDate, hasTime;  // at least one of them
};

// Beeps at a weekday that does not fit the date, but accepts the date.
std::optional<TypedTime> prstime(std::string_view text);
