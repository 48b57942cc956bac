// The worksheet functions that make serial day numbers and take them apart.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/functions/arguments.h"
#include "engine/functions/handlers.h"
#include "engine/functions/quantity.h"
#include "engine/text/date_text.h"
#include "fuzzy/fuzshape.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace {

constexpr int kYearSpan = kLastYear - kBaseYear;
constexpr int kCenturyPivot = 20;  // a year below it lies in the next century
constexpr int kYearsPerCentury = 100;
constexpr int kFarthestMonth = INT16_MAX;

bool TakesThreeNumbers(const FunctionCall& call) {
    return TakesAtLeast(call, {IsNumberArg, IsNumberArg, IsNumberArg});
}

bool AreThreeCrisp(const FunctionCall& call) {
    return TakesAtLeast(call, {IsCrispArg, IsCrispArg, IsCrispArg});
}

// The half second makes the serial split into the same second again.
double TimeOfDay(double hour, double minute, double second) {
    return hour * oneHour + minute * oneMinute + second * oneSecond + oneSecond / 2;
}

double TimeOfDay(const BD_TIME& time) {
    return TimeOfDay(time.hr, time.mn, time.sc);
}

double StartOfDay(const BD_TIME& time) {
    return YrToSer(time.yr) + MoToSer(time.yr, time.mo) + (time.dm - 1);
}

// What must be added to a year argument to count it from 1900; none when it is outside the serial range.
std::optional<int> YearOffset(const OPND& year) {
    int offset = LowLimit(year) < kCenturyPivot ? kYearsPerCentury : 0;
    if (HighLimit(year) + offset >= kBaseYear) offset = -kBaseYear;
    const bool inRange = LowLimit(year) + offset >= 0 && HighLimit(year) + offset <= kYearSpan;
    return inRange ? std::optional(offset) : std::nullopt;
}

// The whole years that a month after December reaches into. Months before January count as January.
double YearsCarried(double month) {
    return std::max(std::floor((month - 1) / kMonthsPerYear), 0.0);
}

double StartOfMonth(double year, double month) {
    const double carried = YearsCarried(month);
    return YrToSer(year + carried) +
           MoToSer(static_cast<int>(year + carried), month - 1 - carried * kMonthsPerYear);
}

// The year counts in whole years, and the months are those of the year that its crisp value names.
Quantity FuzzyDate(const Quantity& year, const Quantity& month, const Quantity& day) {
    if (year.HasFailed()) return year;
    const double crispYear = std::trunc(year.Value());
    return year.Mapped([](double y) { return YrToSer(std::trunc(y)); }) + month.Mapped([=](double m) {
        return StartOfMonth(crispYear, m) - YrToSer(crispYear);
    }) + day.Mapped([](double d) { return d - 1; });
}

struct FieldReading {
    double value;
    double daysPerUnit;
};

FieldReading ReadField(const BD_TIME& time, int field) {
    switch (field) {
        case kYearField: return {1.0 * time.yr + kBaseYear, YrToSer(time.yr + 1) - YrToSer(time.yr)};
        case kMonthField: return {time.mo + 1.0, MoToSer(time.yr, time.mo + 1) - MoToSer(time.yr, time.mo)};
        case kDayField: return {1.0 * time.dm, 1};
        case kHourField: return {1.0 * time.hr, oneHour};
        case kMinuteField: return {1.0 * time.mn, oneMinute};
        case kSecondField: return {1.0 * time.sc, oneSecond};
        default: return {time.wd + 1.0, 1};
    }
}

}  // namespace

EvalResult FcnTime(FunctionCall& call) {
    if (!TakesThreeNumbers(call)) return EvalResult::Refused;
    const OPND &hour = call.args[0], &minute = call.args[1], &second = call.args[2];
    if (AreThreeCrisp(call)) return GiveNumber(call, TimeOfDay(hour.value, minute.value, second.value));
    return GiveQuantity(
        call, Quantity(hour) * oneHour + Quantity(minute) * oneMinute + Quantity(second) * oneSecond);
}

EvalResult FcnDate(FunctionCall& call) {
    if (!TakesThreeNumbers(call)) return EvalResult::Refused;
    const OPND &year = call.args[0], &month = call.args[1], &day = call.args[2];
    const std::optional<int> offset = YearOffset(year);
    if (!offset || !(LowLimit(month) >= -kFarthestMonth && HighLimit(month) <= kFarthestMonth)) {
        return EvalResult::Refused;
    }
    if (AreThreeCrisp(call)) {
        return GiveNumber(call, StartOfMonth(year.value + *offset, month.value) + (day.value - 1));
    }
    const Quantity sinceBase = Quantity(year).Mapped([&](double y) { return y + *offset; });
    return GiveQuantity(call, FuzzyDate(sinceBase, Quantity(month), Quantity(day)));
}

EvalResult FcnNow(FunctionCall& call) {
    if (!Takes(call, {})) return EvalResult::Refused;
    const std::tm clock = GetLocalTime();
    const BD_TIME now{clock.tm_year, clock.tm_mon, clock.tm_mday, clock.tm_hour, clock.tm_min, clock.tm_sec};
    return GiveNumber(call, StartOfDay(now) + (call.variant == kNow ? TimeOfDay(now) : 0));
}

EvalResult FcnDTValue(FunctionCall& call) {
    if (!Takes(call, {IsTextArg})) return EvalResult::Refused;
    const std::optional<TypedTime> typed = prstime(TextOf(call.args[0].TxH));
    if (!typed) return EvalResult::Refused;
    if (call.variant == kTimeOfText) return GiveNumber(call, typed->hasTime ? TimeOfDay(typed->time) : 0);
    // A date outside the serial range keeps its value, which shows as a date that cannot be.
    return GiveNumber(call, typed->hasDate ? StartOfDay(typed->time) : 0);
}

// A fuzzy serial keeps its shape, centred on the field's value and measured in the field's unit.
EvalResult FcnBDTime(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsNumberArg})) return EvalResult::Refused;
    const OPND& serial = call.args[0];
    const std::optional<BD_TIME> time = SerialToBDTime(serial.value);
    if (!time) return EvalResult::Refused;
    const FieldReading field = ReadField(*time, call.variant);
    if (IsCrispArg(serial) || call.variant == kWeekdayField) return GiveNumber(call, field.value);

    FuzNum** result = &call.result.FzH;
    if (Failed(FuzSetCenter(serial.FzH, field.value, result))) return EvalResult::MathError;
    const double days = HighLimit(serial) - LowLimit(serial);
    return GiveFuzzy(call, FuzSetWidth(*result, days / field.daysPerUnit, result));
}
