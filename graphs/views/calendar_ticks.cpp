// The ticks of a date axis. They spread both ways from the roundest moment within the range.
#include <algorithm>
#include <cmath>

#include "engine/text/serial_date.h"
#include "graphs/views/ticks.h"

namespace {

enum class Unit { Years, Months, Days, Hours, Minutes, Seconds };

// One row of the table below: the spans it serves, its unit, the multiples of that unit offered to
// ScaleTick, and the format of its labels.
struct Scale {
    double spanAbove;  // in days, as is `length`
    Unit unit;
    double length;
    double sm, md, lg;
    Flags<DateFmt> datfmt;
    Flags<TimeFmt> timfmt;
};

// Average lengths, good enough to choose a scale and to count steps. The ticks of years and months
// themselves are placed through the calendar.
constexpr double kYearLength = 365.25;
constexpr int kMonthLength = 30;
constexpr int kMaxStepsBack = 32;

constexpr auto kYearLabel = DateFmt::Show | DateFmt::Words | DateFmt::Year;
constexpr auto kMonthLabel =
    DateFmt::Show | DateFmt::Slashes | DateFmt::Year | DateFmt::Month | DateFmt::ShortYear;
constexpr auto kMinuteLabel = TimeFmt::Show | TimeFmt::Hours | TimeFmt::Minutes | TimeFmt::Clock24;

// The order runs from coarse to fine, because the first row whose bound the span exceeds is taken.
// A span of 90 days exceeds 60 and gets months, while one of 30 days gets days.
constexpr Scale kScales[] = {
    {2 * kYearLength, Unit::Years, kYearLength, 2, 6, 12, kYearLabel, {}},
    {2 * kMonthLength, Unit::Months, kMonthLength, 3, 6, 12, kMonthLabel, {}},
    {2, Unit::Days, 1, 2, 5, 10, kMonthLabel | DateFmt::Day, {}},
    {2 * oneHour, Unit::Hours, oneHour, 3, 6, 12, {}, kMinuteLabel},
    {2 * oneMinute, Unit::Minutes, oneMinute, 2, 5, 10, {}, kMinuteLabel},
    {0, Unit::Seconds, oneSecond, 2, 5, 10, {}, kMinuteLabel | TimeFmt::Seconds},
};

// The search stops short of the last row, and the end that it returns on failure is that row. So
// every span finds a scale, even 0.
const Scale& ScaleFor(double span) {
    return *std::find_if(kScales, std::end(kScales) - 1,
                         [&](const Scale& scale) { return span > scale.spanAbove; });
}

// Steps are whole multiples or whole fractions of their unit.
int WholeRatio(double a, double b) {
    return static_cast<int>(std::lround(a / b));
}

// Labels fall on whole units, at least four ticks apart.
int LabelInterval(const Scale& scale, double step) {
    if (scale.unit == Unit::Days) return 5;
    if (step <= scale.length) {
        // A step of half an hour gives 2, doubled to 4, so a label comes every two hours. The step
        // is no longer than the unit here, so the ratio is at least 1 and the doubling ends.
        int interval = WholeRatio(scale.length, step);
        while (interval < 4) interval *= 2;
        return interval;
    }
    // The step now spans several units, and labels should fall on round sums: four steps of 3
    // months make a year, and four of 6 hours make a day.
    switch (scale.unit) {
        case Unit::Years: return 5;
        case Unit::Months:
        case Unit::Hours: return 4;
        // Minutes and seconds: steps of 10 are labelled every 60, and steps of 2 every 10.
        default: return WholeRatio(step, scale.length) >= 5 ? 6 : 5;
    }
}

// The next boundary of the coarsest field in which the limits differ.
BD_TIME StartTick(Unit unit, const BD_TIME& low, const BD_TIME& high) {
    // Months count from 0 here. A range from March of one year to June of the next starts at the
    // first of January between them. An increased field may pass its end, as hour 24 does, and
    // BDToSerialTime is relied on to carry it.
    if (unit == Unit::Years || low.yr != high.yr) return {low.yr + 1, 0, 1};
    if (unit == Unit::Months || low.mo != high.mo) return {low.yr, low.mo + 1, 1};
    if (low.dm != high.dm) return {low.yr, low.mo, low.dm + 1};
    if (low.hr != high.hr) return {low.yr, low.mo, low.dm, low.hr + 1};
    if (low.mn != high.mn) return {low.yr, low.mo, low.dm, low.hr, low.mn + 1};
    // The limits differ only in their seconds, so the start lies near the middle: 10 and 20 give
    // 16.
    return {low.yr, low.mo, low.dm, low.hr, low.mn, (low.sc + high.sc) / 2 + 1};
}

// The tick `n` steps after the start, or before it. None outside the calendar.
std::optional<double> TickAt(BD_TIME start, Unit unit, double step, int n) {
    // Years and months differ in length, so their steps move the calendar fields. Shorter units
    // have a fixed length and are added to the serial value at the end.
    double offset = 0;
    if (unit == Unit::Years) {
        start.mo += n * WholeRatio(step * kMonthsPerYear, kYearLength);
    } else if (unit == Unit::Months && step > kMonthLength) {
        start.mo += n * WholeRatio(step, kMonthLength);
    } else if (unit == Unit::Months) {
        // A step of 10 days makes three ticks a month, and tick 4 is then one month and 10 days
        // after the start. Each month begins anew on its first day, so the ticks do not drift.
        const int ticksPerMonth = WholeRatio(kMonthLength, step);
        start.mo += n / ticksPerMonth;
        start.dm += n % ticksPerMonth * (kMonthLength / ticksPerMonth);
    } else {
        offset = n * step;
    }
    const SerialTime serial = BDToSerialTime(start);
    return serial.inRange ? std::optional(serial.value + offset) : std::nullopt;
}

}  // namespace

CalendarTicks DTTickSize(double Min, double Max, int maxTicks) {
    // The clamping also serves StartTick, whose limits are dereferenced without a check.
    Min = std::clamp(Min, 0.0, kLastSerial);
    Max = std::clamp(Max, 0.0, kLastSerial);
    const double span = Max - Min;
    const Scale& scale = ScaleFor(span);
    CalendarTicks ticks{.stepL = 1, .datfmt = scale.datfmt, .timfmt = scale.timfmt};
    // Written as a negation so that a NaN span ends here too. The list stays empty, but `stepL` is
    // 1, so it can still be used as a divisor.
    if (!(span >= oneSecond)) return ticks;

    const double step = ScaleTick(span, scale.length, scale.sm, scale.md, scale.lg);
    const BD_TIME start = StartTick(scale.unit, *SerialToBDTime(Min), *SerialToBDTime(Max));
    const auto tickAt = [&](int n) { return TickAt(start, scale.unit, step, n); };
    // An empty optional compares less than any value, so the walk back also ends at the edge of
    // the calendar.
    int nBack = 0;
    while (nBack < kMaxStepsBack && tickAt(-nBack - 1) >= Min) ++nBack;
    // `n + nBack` is the index in the list, which keeps it within `maxTicks`: with 3 steps back
    // and room for 10, n runs from -3 to 6 at most.
    for (int n = -nBack; n + nBack < maxTicks; ++n) {
        const std::optional<double> tick = tickAt(n);
        if (!tick || *tick > Max) break;
        ticks.tickList.push_back(*tick);
    }
    ticks.stepL = LabelInterval(scale, step);
    // Makes sure that the start tick, at index nBack, is labelled: with nBack 7 and an interval of
    // 5, labels fall on 2, 7 and 12.
    ticks.firstL = nBack % ticks.stepL;
    return ticks;
}
