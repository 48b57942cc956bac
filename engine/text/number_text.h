// Numbers as the user sees and types them, under the currency and separator preferences in force.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/attr.h"

// Longer display texts are cut.
constexpr size_t kMaxDisplayText = 63;

// Reads `numfmt`, `numsig` and `numdec`. The text may end with blanks that line its digits up with those of a
// negative value.
std::string NumberToText(double value, const NMATTR& format);

// As a date and time when the format says so, and as a number otherwise.
std::string FormatValue(double value, const NMATTR& format);

// What was typed along with the digits.
enum class NumberMark : BYTE { Currency = 0x02, Thousands = 0x04, Parentheses = 0x08, Percent = 0x10 };
FLAG_ENUM(NumberMark)

struct TypedNumber {
    double value;  // a percentage has been divided by 100
    Flags<NumberMark> marks;
};

std::optional<TypedNumber> prsNumb(std::string_view text);

// The serial of a date or time or, failing that, a number. None also for a date outside the serial range.
std::optional<double> CheckNumber(std::string_view text);
