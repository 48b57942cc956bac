/*
 * Checks how numbers are turned into text and how typed text is read back as a number. Both
 * directions depend on global settings for the currency symbol, its position and the two
 * separators, which the fixture pins and the tests then change. NumberToText combines a style with
 * flags and digit counts. prsNumb returns the value together with marks for the notation the user
 * typed.
 */
#include "engine/text/number_text.h"

#include <gtest/gtest.h>

#include "engine/host.h"
#include "platform/scope_exit.h"

namespace {

using enum NumFmt;

// Each ScopedValue sets a global and restores it when the test object is destroyed, so tests may
// overwrite the settings freely.
class NumberTextTest : public testing::Test {
    ScopedValue<std::string> symbol_{CurrSym, "$"}, decimal_{DecSep, "."}, thousands_{ThouSep, ","};
    ScopedValue<int> positive_{CurrSymPos, 0}, negative_{CurrSymNeg, 1};
};

TEST_F(NumberTextTest, StylesShapeTheDigits) {
    // The two numbers in a format are significant digits for General and decimals for the other
    // styles. Ties go to the even digit: 2.5 becomes 2. With Parentheses a positive number gets a
    // trailing blank where a negative one has its bracket, so that digits line up. A currency flag
    // without a style writes just the symbol.
    const struct {
        double value;
        NMATTR format;
        std::string text;
    } cases[] = {
        {1234.5678, {General, 6}, "1234.57"},
        {1e6, {General | Thousands, 6}, "1E+06"},
        {0.00001, {General, 6}, "1E-05"},
        {25, {General, -1}, "2E+01"},
        {2.5, {Integer}, "2"},
        {999, {Integer | Thousands}, "999"},
        {-1234567.8915, {Fixed | Thousands, 0, 2}, "-1,234,567.89"},
        {123456, {Fixed | Thousands, 0, 4}, "123,456.0000"},
        {-0.001, {Fixed, 0, 2}, "-0.00"},
        {0.125, {Fixed | Percent, 0, 1}, "12.5%"},
        {1234.5, {Scientific, 0, 2}, "1.23E+03"},
        {-5, {Integer | Parentheses | Currency}, "($5)"},
        {5, {Integer | Parentheses}, "5 "},
        {5, {Currency}, "$"},
        {0.5, {Fixed, 0, 127}, "0.5" + std::string(60, '0')},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(NumberToText(value, format), text);
    // Long results are cut to 63 characters, as in the case above: 0.5 followed by 60 zeros.
    EXPECT_EQ(NumberToText(1.7e308, {Fixed | Thousands, 0, 127}).size(), 63u);
}

TEST_F(NumberTextTest, CurrencyLayoutsLineUpTheirDigits) {
    CurrSym = "kr";
    // Positive and negative texts are padded to end their digits in the same place: for codes 0
    // and 8, "-5 kr" has three characters after the 5, so "kr5" gets three blanks. The negative
    // code also places the minus of numbers without a symbol. Codes that have no layout give an
    // error text.
    const struct {
        int positiveCode, negativeCode;
        const char *positive, *negative, *plainNegative;
    } cases[] = {
        {0, 1, "kr5", "-kr5", "-5"},     {1, 2, "5kr", "kr-5  ", "-5"},     {2, 3, "kr 5 ", "kr5-", "5-"},
        {3, 5, "5 kr", "-5kr ", "-5"},   {1, 6, "5kr ", "5-kr", "5-"},      {0, 7, "kr5   ", "5kr-", "5-"},
        {0, 8, "kr5   ", "-5 kr", "-5"}, {2, 9, "kr 5", "-kr 5", "- 5"},    {1, 10, "5kr  ", "5 kr-", "5 -"},
        {4, 4, "!cs+", "!cs-", "!cs-"},  {-1, 200, "!cs+", "!cs-", "!cs-"},
    };
    for (const auto& [positiveCode, negativeCode, positive, negative, plainNegative] : cases) {
        CurrSymPos = positiveCode;
        CurrSymNeg = negativeCode;
        EXPECT_EQ(NumberToText(5, {Integer | Currency}), positive);
        EXPECT_EQ(NumberToText(-5, {Integer | Currency}), negative);
        EXPECT_EQ(NumberToText(-5, {Integer}), plainNegative);
    }
}

TEST_F(NumberTextTest, ReadsANumberAndWhatWasTypedWithIt) {
    // The marks add up: 0x02 for the symbol, 0x04 for a thousands separator, 0x08 for parentheses
    // and 0x10 for percent, so "($ 12)" gives 0x0A. The grouping isn't checked, hence 123 for
    // "1,2,3". Underflow reads as 0.
    const struct {
        const char* text;
        double value;
        int marks;
    } cases[] = {{"12 ", 12, 0},  {"$1,234.50", 1234.5, 0x06}, {"(12)", -12, 0x08},   {"($ 12)", -12, 0x0A},
                 {"12-", -12, 0}, {"12 $", 12, 0x02},          {"-12%", -0.12, 0x10}, {"1E+3", 1000, 0},
                 {".5", 0.5, 0},  {"1,2,3", 123, 0x04},        {"1e-999", 0, 0}};
    for (const auto& [text, value, marks] : cases) {
        const std::optional<TypedNumber> number = prsNumb(text);
        ASSERT_TRUE(number) << text;
        EXPECT_DOUBLE_EQ(number->value, value) << text;
        EXPECT_EQ(number->marks.Bits(), marks) << text;
    }
    // A sign may be given once, in one way: a minus on both sides or together with parentheses is
    // refused. So are leading blanks and values too large for a double.
    for (const char* text :
         {"",    " 12", "+12",  "--12", "-(12)", "-12-", "(12", "12)",   "()",  "1.2.3", "1 2",
          "5%5", "12x", "$12$", ",5",   ".",     "$",    "1e",  "1e5x5", "1d2", "1e999"}) {
        EXPECT_FALSE(prsNumb(text)) << text;
    }
}

TEST_F(NumberTextTest, FollowsTheUsersSeparators) {
    // Reading and writing must follow the same settings, so the point now groups and the comma
    // marks the decimals.
    std::swap(DecSep, ThouSep);
    EXPECT_EQ(NumberToText(1234567.891, {Fixed | Thousands, 0, 2}), "1.234.567,89");
    EXPECT_EQ(CheckNumber("1.234,5"), 1234.5);

    CurrSym = DecSep = ThouSep = "";
    EXPECT_EQ(NumberToText(1234.5, {Fixed | Thousands | Currency, 0, 1}), "1234.5");
    EXPECT_EQ(CheckNumber("-12"), -12);
    EXPECT_FALSE(CheckNumber("x12"));
}

}  // namespace
