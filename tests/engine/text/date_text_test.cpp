/*
 * Checks the conversions between serial day numbers, broken-down times and text. Serial numbers
 * count days from 1 January 1900 as 1, with the time of day as the fraction, and include a 29
 * February 1900 that the real calendar lacks. The first tests go from serial to BD_TIME and back,
 * the next ones read typed text with prstime, and the last writes serials with NumberToDateTime.
 * Text without a year or a date is completed from the current day, so those cases depend on the
 * date that the fixture sets.
 */
#include "engine/text/date_text.h"

#include <chrono>
#include <cmath>

#include "engine/text/number_text.h"
#include "platform/text.h"
#include "tests/support/layer_test.h"

namespace {

// Today is Sunday, 15 January 1995.
using DateTextTest = LayerTest;

// Years count from 1900 and months from 0, so both are adjusted for printing. The weekday is left
// out and has to be compared separately.
std::string Describe(const BD_TIME& time) {
    return Sprintf("%04d-%02d-%02d %02d:%02d:%02d", time.yr + 1900, time.mo + 1, time.dm, time.hr, time.mn,
                   time.sc);
}

TEST(SerialDateTest, AgreesWithTheCalendarFromMarch1900) {
    using namespace std::chrono;
    sys_days day = 1900y / March / 1;
    // Serial 61 is 1 March 1900, the first day after the extra 29 February, from where both
    // calendars run in step. Serial 65380 is 31 December 2078, the last day of the range.
    for (int serial = 61; serial <= 65380; ++serial, day += days(1)) {
        const year_month_day date(day);
        const BD_TIME expected{int(date.year()) - 1900,
                               int(unsigned(date.month())) - 1,
                               int(unsigned(date.day())),
                               10,
                               20,
                               30,
                               int(weekday(day).c_encoding())};
        const SerialTime built = BDToSerialTime(expected);
        // The value also holds 10:20:30 as a fraction, so just its whole part can equal the day.
        ASSERT_EQ(std::floor(built.value), serial);
        ASSERT_EQ(SerialToBDTime(built.value), expected) << serial;
    }
}

TEST(SerialDateTest, SplitsTheEdgesOfTheRange) {
    // Seconds are cut off, not rounded: 0.99999 of a day is 86399.1 seconds and gives 23:59:59. A
    // value within a tiny fraction of the next midnight does count as that midnight, which absorbs
    // rounding errors in sums.
    const std::pair<double, const char*> cases[] = {{0.75, "1900-01-00 18:00:00"},
                                                    {0.99999, "1900-01-00 23:59:59"},
                                                    {60, "1900-02-29 00:00:00"},
                                                    {34714 + 1.0 / 24, "1995-01-15 01:00:00"},
                                                    {34715 - 1e-11, "1995-01-16 00:00:00"},
                                                    {65380.999995, "2078-12-31 23:59:59"}};
    for (const auto& [serial, text] : cases) EXPECT_EQ(Describe(*SerialToBDTime(serial)), text);
    // Weekdays count from Sunday as 0, so day 0 is a Saturday.
    EXPECT_EQ(SerialToBDTime(0)->wd, 6);
    for (const double serial : {-0.1, 65381.0, std::nan("")}) EXPECT_FALSE(SerialToBDTime(serial));
}

TEST(SerialDateTest, CarriesAndClamps) {
    // Months outside 0 to 11 carry into the neighbouring year: month 12 of 1994 is January 1995,
    // and month -1 of 1995 is December 1994.
    EXPECT_EQ(std::floor(BDToSerialTime({94, 12, 15}).value), 34714);
    EXPECT_EQ(std::floor(BDToSerialTime({95, -1, 31}).value), 34699);
    EXPECT_FALSE(BDToSerialTime({-1, 0, 1}).inRange);
    // A date past the end is clamped to the last moment of the range.
    EXPECT_EQ(BDToSerialTime({179, 0, 1}).value, 65380.999995);
    // Half of a 366-day year, 183, on top of serial 1 for 1 January gives 184.
    EXPECT_EQ(YrToSer(0.5), 184);
    // Counts days within the year: 31 for January plus half of the 29 days of February 1996.
    // Negative months give 0, and huge ones must not overflow.
    EXPECT_EQ(MoToSer(96, 1.5), 45.5);
    EXPECT_EQ(MoToSer(95, -0.1), 0);
    EXPECT_GT(MoToSer(95, 1e15), 3e16);
}

TEST_F(DateTextTest, ReadsEveryForm) {
    // A time alone takes today's date, and a month without a day means its first. In "3/96" the
    // second number can't be a day, so it is the year. Excess seconds and days carry on: 12:30:99
    // becomes 12:31:39 and 31 April becomes 1 May.
    const std::pair<const char*, const char*> cases[] = {{"5 pm", "1995-01-15 17:00:00"},
                                                         {"12:30am", "1995-01-15 00:30:00"},
                                                         {"12:30:99", "1995-01-15 12:31:39"},
                                                         {"1/2", "1995-01-02 00:00:00"},
                                                         {"3/96", "1996-03-01 00:00:00"},
                                                         {"1-2-3", "2003-01-02 00:00:00"},
                                                         {"15-JAN-26", "1926-01-15 00:00:00"},
                                                         {"feb-96", "1996-02-01 00:00:00"},
                                                         {"May", "1995-05-01 00:00:00"},
                                                         {"June 1980", "1980-06-01 00:00:00"},
                                                         {"4/31/95 3:30 P", "1995-05-01 15:30:00"},
                                                         {"Sunday, January 15, 1995", "1995-01-15 00:00:00"},
                                                         {"Mon 2/29/1960", "1960-02-29 00:00:00"},
                                                         {"2/29/2040", "2040-02-29 00:00:00"},
                                                         {"Tues 1/17", "1995-01-17 00:00:00"},
                                                         {"7/4/1776", "1776-07-04 00:00:00"}};
    for (const auto& [text, moment] : cases) {
        const std::optional<TypedTime> typed = prstime(text);
        EXPECT_EQ(typed ? Describe(typed->time) : "nothing", moment) << text;
    }
    // The weekdays typed so far agree with their dates. A wrong one, as in the next call, is still
    // read but causes a beep.
    EXPECT_EQ(TakeBeeps(), 0);
    EXPECT_TRUE(prstime("Monday, January 15, 1995"));
    EXPECT_EQ(TakeBeeps(), 1);
    EXPECT_FALSE(prstime("3:30")->hasDate);
    EXPECT_FALSE(prstime("1/2")->hasTime);
}

TEST_F(DateTextTest, RefusesWhatOnlyLooksLikeADate) {
    // The year 67531 is 65536 + 1995 and would pass for 1995 if cut to 16 bits. The twenty nines
    // exceed a 64-bit integer. Trailing text such as "x" or "5th" makes the whole entry fail.
    for (const char* text : {"",           "12",
                             "1995",       "Monday",
                             "pm",         "5pm",
                             "13:00 am",   "25:00",
                             "12:75",      "13/5",
                             "1/32/95",    "Sept 5",
                             "Month 24",   "Monthly 1995",
                             "30 A",       "0-5",
                             "0/5",        "3:-30",
                             "1/1/67531",  "12-",
                             "10-marbles", "may-day",
                             "jan 5th",    "1.5",
                             "1/2 x",      "99999999999999999999/1"}) {
        EXPECT_FALSE(prstime(text)) << text;
    }
    EXPECT_EQ(std::floor(*CheckNumber("2/29/1960")), 21975);
    // prstime accepts years outside the serial range, such as 1776 above, but CheckNumber has to
    // return a serial and so refuses a date after 2078.
    EXPECT_FALSE(CheckNumber("1/1/2080"));
}

TEST(DateFormatTest, WritesTheChosenParts) {
    // The same date format writes 1995 with two digits and 2000 with four. Serial 0.01 is 14
    // minutes past midnight and so shows as hour 12 A. A serial outside the range gives an error
    // text.
    const struct {
        double serial;
        unsigned datfmt, timfmt;
        const char* text;
    } cases[] = {
        {34714.5, 0x20E3, 0x1E, "01/15/95"},
        {36526, 0x20E3, 0, "01/01/2000"},
        {34704, 0x28E5, 0, "05-Jan-95"},
        {34714.5, 0x01E9, 0, "Sunday January 15, 1995"},
        {34714.5, 0x0069, 0, "January, 1995"},
        {0, 0x4109, 0, "Sat"},
        {34714.5, 0x20E3, 0x1F, "12:00:00 01/15/95"},
        {34714.5, 0x20E3, 0x47, "01/15/95 12:00 PM"},
        {0.01, 0, 0x2B, "12 A"},
        {1, 0, 0x1D, ""},
        {-1, 0x20E3, 0, "!DATE"},
    };
    for (const auto& [serial, datfmt, timfmt, text] : cases) {
        EXPECT_EQ(
            NumberToDateTime(serial, Flags<DateFmt>::FromBits(datfmt), Flags<TimeFmt>::FromBits(timfmt)),
            text);
    }
}

}  // namespace
