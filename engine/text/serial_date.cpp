#include "engine/text/serial_date.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kDaysPerYear = 365;
constexpr int kLeapCycle = 4;
constexpr int kDaysPerCycle = kLeapCycle * kDaysPerYear + 1;
constexpr int kDaysPerWeek = 7;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
constexpr int kFebruary = 1;
constexpr std::array<int, kMonthsPerYear> dom{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Rounding noise in a serial must not cost a whole second.
constexpr double kSplitTolerance = oneSecond / 1000;

// Typed years below this belong to the next century.
constexpr int kCenturyPivot = 20;
constexpr int kCentury = 100;

int FloorDiv(int a, int b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

int FloorMod(int a, int b) {
    return a - FloorDiv(a, b) * b;
}

int YearLength(int yr) {
    return kDaysPerYear + (yr % kLeapCycle == 0 ? 1 : 0);
}

int MonthLength(int yr, int mo) {
    return dom[mo] + (mo == kFebruary && yr % kLeapCycle == 0 ? 1 : 0);
}

int WeekdayOf(int day) {
    return FloorMod(day - 1, kDaysPerWeek);
}

// Day 1 is 1 January 1900; the calendar runs back before it.
BD_TIME SplitMoment(int day, int second) {
    BD_TIME time{.yr = FloorDiv(day - 1, kDaysPerCycle) * kLeapCycle,
                 .dm = FloorMod(day - 1, kDaysPerCycle) + 1,
                 .hr = second / kSecondsPerHour,
                 .mn = second % kSecondsPerHour / kSecondsPerMinute,
                 .sc = second % kSecondsPerMinute,
                 .wd = WeekdayOf(day)};
    while (time.dm > YearLength(time.yr)) time.dm -= YearLength(time.yr++);
    while (time.dm > MonthLength(time.yr, time.mo)) time.dm -= MonthLength(time.yr, time.mo++);
    return time;
}

void CarryMonths(BD_TIME& time) {
    time.yr += FloorDiv(time.mo, kMonthsPerYear);
    time.mo = FloorMod(time.mo, kMonthsPerYear);
}

double DayOf(const BD_TIME& time) {
    return YrToSer(time.yr) + MoToSer(time.yr, time.mo) + (time.dm - 1.0);
}

}  // namespace

std::optional<BD_TIME> SerialToBDTime(double sTime) {
    if (!IsValidSerial(sTime)) return std::nullopt;
    sTime += kSplitTolerance;
    const int day = static_cast<int>(sTime);
    BD_TIME time = SplitMoment(day, static_cast<int>((sTime - day) * kSecondsPerDay));
    if (day == 0) time.yr = time.mo = time.dm = 0;
    return time;
}

SerialTime BDToSerialTime(BD_TIME bTime) {
    CarryMonths(bTime);
    if (bTime.yr < 0) return {0, false};
    const double serial =
        DayOf(bTime) + bTime.hr * oneHour + bTime.mn * oneMinute + bTime.sc * oneSecond + oneSecond / 2;
    return {std::clamp(serial, 0.0, kLastSerial), IsValidSerial(serial)};
}

BD_TIME NormalizeTime(BD_TIME bTime) {
    CarryMonths(bTime);
    const int seconds = bTime.hr * kSecondsPerHour + bTime.mn * kSecondsPerMinute + bTime.sc;
    return SplitMoment(static_cast<int>(DayOf(bTime)) + FloorDiv(seconds, kSecondsPerDay),
                       FloorMod(seconds, kSecondsPerDay));
}

double YrToSer(double Yr) {
    const double whole = std::floor(Yr);
    const int length = kDaysPerYear + (std::fmod(whole, kLeapCycle) == 0 ? 1 : 0);
    return 1 + whole * kDaysPerYear + std::ceil(whole / kLeapCycle) + (Yr - whole) * length;
}

// A month before January counts as its start, fraction and all: one just before it must not come out
// later in the year than January itself.
double MoToSer(int Yr, double Mo) {
    if (!std::isfinite(Mo)) return Mo;
    if (Mo < 0) return 0;
    const double whole = std::floor(Mo);
    const int month = static_cast<int>(std::fmod(whole, kMonthsPerYear));
    double days = std::floor(whole / kMonthsPerYear) * YearLength(Yr);
    for (int earlier = 0; earlier < month; ++earlier) days += MonthLength(Yr, earlier);
    return days + (Mo - whole) * MonthLength(Yr, month);
}

int NormYear(int year) {
    if (year < 0) return kNoYear;
    if (year < kCenturyPivot) return year + kCentury;
    return year < kCentury ? year : year - kBaseYear;
}
