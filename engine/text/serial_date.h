// Serial day numbers: 1.0 is the start of 1 January 1900, and the fraction is the time of day. Every fourth
// year is a leap year, 1900 included.
#pragma once

#include <optional>

constexpr double oneHour = 1.0 / 24;
constexpr double oneMinute = 1.0 / 1440;
constexpr double oneSecond = 1.0 / 86400;

constexpr int kBaseYear = 1900;
constexpr int kLastYear = 2078;
constexpr double kLastSerial = 65380.999995;  // the end of that year
constexpr int kMonthsPerYear = 12;

struct BD_TIME {
    int yr;  // since 1900
    int mo;  // from 0
    int dm;  // from 1
    int hr, mn, sc;
    int wd;  // 0 is Sunday
    bool operator==(const BD_TIME&) const = default;
};

// False for NaN too.
constexpr bool IsValidSerial(double serial) {
    return serial >= 0 && serial <= kLastSerial;
}

// None for a serial that is not valid. Serials below 1 are day 0 of January 1900.
std::optional<BD_TIME> SerialToBDTime(double sTime);

struct SerialTime {
    double value;  // held within the valid range
    bool inRange;
};

// Fields that run over carry into the next; `wd` is not read. Half a second is added, so that splitting the
// serial again gives the same second.
SerialTime BDToSerialTime(BD_TIME bTime);

// The same moment with every field in its range and the weekday filled in, for a year of any century.
BD_TIME NormalizeTime(BD_TIME bTime);

// The serial of the start of year `Yr`, counted from 1900. A fraction is that much of the year.
double YrToSer(double Yr);

// The days of year `Yr` before month `Mo`, counted from 0. A fraction is that much of the month; months
// beyond December run on with the same year's lengths, and those before January count as January.
double MoToSer(int Yr, double Mo);

// A typed year, counted from 1900: 0 to 19 are 2000 to 2019, and 20 to 99 are 1920 to 1999.
constexpr int kNoYear = -2000;
int NormYear(int year);
