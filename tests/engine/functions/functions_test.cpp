// The numeric worksheet functions, from formula text. The help's examples, which tests/ui/help_test.cpp
// checks, give every function's plain value; here are fuzzy results, refusals and the awkward corners.
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/functions/function_table.h"
#include "engine/functions/random.h"
#include "tests/support/fake_clock.h"
#include "tests/support/program_test.h"

// The tests of a function are named for it.
void PrintTo(const WorksheetFunction& function, std::ostream* out) {
    *out << function.name;
}

namespace {

struct ValueCase {
    const char* formula;
    double value;
};

// The points are listed from the lowest value to the highest; an empty list asks for a result
// without points.
struct ShapeCase {
    const char* formula;
    std::vector<ValueGrade> points;
};

// Every formula is entered into H1, so the reference that Evaluate returns shows the latest
// formula only and must be read before the next call. Formulas therefore must not cover column H,
// which is why the large ranges below end at column G.
class Functions : public ProgramTest {
protected:
    // In a formula, "T(" stands for "FzTriangle(".
    static const CELL& Evaluate(std::string formula) {
        // The search minds case, so names such as FzIntsct( and sqrt( are left alone. The loop
        // ends because the replacement puts an "e" before the parenthesis and so creates no new
        // match.
        for (size_t at; (at = formula.find("T(")) != std::string::npos;) formula.replace(at, 1, "FzTriangle");
        Enter("H1", "=" + formula);
        return *CellAt("H1");
    }

    static void ExpectNear(double actual, double expected) {
        // The relative part stops growing at 2000, where it reaches 0.01, so a date near 34714
        // cannot pass when it is a day off. The last term takes over for huge values: for 1e160 it
        // allows 1e148. An expected 0 leaves 1e-9.
        EXPECT_NEAR(actual, expected,
                    1e-9 + 5e-6 * std::min(std::abs(expected), 2000.0) + 1e-12 * std::abs(expected));
    }

    static void ExpectValues(std::initializer_list<ValueCase> cases) {
        for (const auto& [formula, value] : cases) {
            SCOPED_TRACE(formula);
            const CELL& cell = Evaluate(formula);
            // The type is checked too, because a matching number alone would not show that the
            // formula gave a number rather than an error.
            EXPECT_THAT(cell.dType, testing::AnyOf(CellType::FormulaNumber, CellType::FormulaFuzzy));
            ExpectNear(cell.value, value);
        }
    }

    static void ExpectShapes(std::initializer_list<ShapeCase> cases) {
        for (const auto& [formula, points] : cases) {
            SCOPED_TRACE(formula);
            const auto actual = PointsOf(Evaluate(formula).FzH);
            // The sizes must agree before the loop indexes both lists. A mismatch leaves this
            // helper at once, so the remaining cases of the list are not run, while the calling
            // test goes on.
            ASSERT_EQ(actual.size(), points.size());
            for (size_t i = 0; i < points.size(); ++i) {
                ExpectNear(actual[i].Value, points[i].value);
                ExpectNear(actual[i].MShip, points[i].grade);
            }
        }
    }

    static void ExpectWord(const char* word, std::initializer_list<const char*> formulas) {
        for (const char* formula : formulas) {
            Evaluate(formula);
            EXPECT_EQ(Shown("H1"), word) << formula;
        }
    }

    // Entries go to rows 1, 2, 3 and so on; an empty text uses up a row, which keeps the later
    // ones in their places.
    static void FillColumn(char column, std::initializer_list<const char*> entries) {
        int row = 0;
        for (const char* entry : entries) Enter(column + std::to_string(++row), entry);
    }
};

std::vector<ValueGrade> Triangle(double low, double peak, double high) {
    return {{low, 0}, {peak, 1}, {high, 0}};
}

TEST_F(Functions, MakeAndReshapeFuzzyNumbers) {
    // Results keep their values ascending even where the function falls: inv(T(1,2,4)) swaps the
    // ends and gives 0.25, 0.5, 1. A percentage of 0 would have no width, so FzPercent(0,50) gets
    // 1e-5 on either side. The intersection peaks where the two sides cross, at 1.5 with grade
    // 0.5. The cases with 1e160 fail if two such values are multiplied on the way, since 1e320
    // exceeds the range of a double.
    ExpectShapes({
        {"FzPercent(0,50)", Triangle(-1e-5, 0, 1e-5)},
        {"FzPercent(-100,10)", Triangle(-110, -100, -90)},
        {"FzGallery(0,4,3.9)", {{0, 0}, {1, 1}, {2, 0.5}, {3, 1}, {4, 0}}},
        {"FzPeak(T(0,1,2),0.5,0.3)", Triangle(0.5, 1, 1.5)},
        {"FzToTriangle(FzPoints(0,0,1,1,2,0.01,100,0))", Triangle(0, 0, 100)},
        {"FzUnion(3)", Triangle(3, 3, 3)},
        {"FzIntsct(T(0,1,2),T(1,2,3))", {{1, 0}, {1.5, 0.5}, {2, 0}}},
        {"FzPos(T(-3,-2,-1))", {{0, 0}, {0, 0}, {0, 0}}},
        {"inv(T(1,2,4))", Triangle(0.25, 0.5, 1)},
        {"log(T(2,4,8),2)", Triangle(1, 2, 3)},
        {"pow(2,T(1,2,3))", Triangle(2, 4, 8)},
        {"exp(ln(T(1,2,5)))", Triangle(1, 2, 5)},
        {"abs(T(-2,-1,0))", Triangle(0, 1, 2)},
        {"acos(T(0,0.5,1))", Triangle(0, 1.0471976, 1.5707963)},
        {"FzSetWidth(T(0,1,2),-2)", Triangle(0, 1, 2)},
        {"FzSetWidth(T(0,1e160,2e160),1e160)", Triangle(0.5e160, 1e160, 1.5e160)},
        {"FzToCrisp(T(0,1e160,2e160),0,0.5)", Triangle(0, 0.5e160, 1e160)},
    });
    // The triangle has area 1; beyond 1.5 lies a tail half as wide and half as high, 0.5 * 0.5 / 2
    // = 0.125, which leaves 0.875. The point number 1.9 counts as 1, the first point.
    ExpectValues({{"FzArea(T(0,1,2),,1.5)", 0.875}, {"FzPtValue(T(4,5,6),1.9)", 4}, {"pow(-8,3)", -512}});
}

TEST_F(Functions, RefuseWrongArguments) {
    // These arguments are turned down before any calculation, many of them just past a limit: asin
    // at 1.0001, a width of 0 percent, values that fall from 5 to 4, or a first or last grade of
    // 0.1.
    ExpectWord("!FCN", {"Crisp(5)",
                        "FzPercent(1,0)",
                        "T(2,1,3)",
                        "T(1,2)",
                        "T(TRUE,2,3)",
                        "exp(100.5)",
                        "log10(1,2)",
                        "FzGallery(0,1,6)",
                        "FzGallery(1,0,1)",
                        "FzGallery(1,1,1)",
                        "FzPoints(0,0,1,0)",
                        "FzPoints(0,0.1,1,1,2,0)",
                        "FzPoints(0,0,1,1,2,0.1)",
                        "FzPoints(0,0,5,1,4,0)",
                        "FzPtValue(T(1,2,3),65537)",
                        "FzPeak(T(1,2,3),0.5,TRUE)",
                        "FzConvert(T(1,2,3),1025)",
                        "FzPos(T(1,2,3),2)",
                        "FzToCrisp(T(1,2,3),0,1.5)",
                        "asin(1.0001)",
                        "atanh(1)",
                        "sqrt(-1)",
                        "sqrt(T(-1,1,2))",
                        "rand(1)",
                        "pi(1)"});
}

TEST_F(Functions, ReportArithmeticThatHasNoResult) {
    // Here the arguments are acceptable but the calculation has no finite real result. A triangle
    // fails when its span touches a bad spot even if its peak is fine: T(-1,1,2) contains 0, where
    // inv has no value, and T(0,1,4.5) contains the pole of tan near 1.571. The power
    // pow(-2,40000) is simply too large for a double.
    ExpectWord("!MATH",
               {"ln(0.000001)", "inv(0)", "inv(T(-1,1,2))", "log(5,1)", "pow(-8,1/3)", "pow(-2,40000)",
                "pow(0,-1)", "pow(T(-1,1,2),-1)", "sinh(1000)", "cosh(T(-1,2,3))", "tan(T(0,1,4.5))",
                "sin(T(0,20,40))", "FzNormalize(T(1,1,1))", "FzPeak(FzClip(T(0,1,2),0.5),0.9)"});
}

TEST_F(Functions, AggregatesSkipTextsAndPassErrorsOn) {
    FillColumn('A', {"=FzTriangle(1,2,3)", "10", "word"});
    // Texts and blank cells do not count in an average: the triangle and 10 make two numbers, so
    // the low end is (1 + 10) / 2 = 5.5.
    ExpectShapes({{"sum(A1:A3)", Triangle(11, 12, 13)},
                  {"avg(A1:G4096,TRUE)", Triangle(5.5, 6, 6.5)},
                  {"Min_L(1.5,A1:A3)", Triangle(1, 2, 3)},
                  {"Max_C(A1,T(0,2,4),1)", Triangle(1, 2, 3)},
                  {"Max_C(A1:A3)", {}}});
    // A range with nothing but a text and a blank gives 0 instead of a division by a count of
    // zero.
    ExpectValues({{"avg(A3:A4)", 0}, {"Min_C(A3:A4)", 0}});

    Enter("A2", "=1/0");
    // The word of the failing cell comes through unchanged, not replaced by a word of the
    // function's own.
    ExpectWord("!PERR", {"sum(A1:A3)", "Max_L(A1:A3)", "FzUnion(A1:A3)", "npv(0.1,A1:A3)"});
}

TEST_F(Functions, PointsComeFromTwoColumnsOrTwoRows) {
    FillColumn('A', {"1", "0", "", "1", "2", "4"});
    FillColumn('B', {"3", "1", "", "0", "1", "0"});
    FillColumn('C', {"9", "0"});
    // Two rows hold the values above their grades, two columns hold them side by side. A1:C2
    // therefore reads 1, 3, 9 from row 1 and 0, 1, 0 from row 2.
    ExpectShapes({{"FzPoints(A1:C2)", Triangle(1, 3, 9)}, {"FzPoints(A4:B6)", Triangle(1, 2, 4)}});
    // A1:B2 yields just two points whose last grade is 1, A4:C6 is neither two rows nor two
    // columns, and A3:B6 starts with a blank pair.
    ExpectWord("!FCN", {"FzPoints(A1:B2)", "FzPoints(A4:C6)", "FzPoints(A3:B6)"});
    Enter("B5", "=1/0");
    ExpectWord("!PERR", {"FzPoints(A4:B6)"});
}

TEST_F(Functions, RandFollowsItsSeed) {
    SeedRandom(1);
    // These are the first numbers that the Microsoft C runtime's rand gives after seed 1. One
    // evaluation must draw exactly once, or a number would be skipped; dividing by 32767 makes 1
    // the largest result.
    for (const int draw : {41, 18467, 6334}) EXPECT_EQ(Evaluate("rand()").value, draw / 32767.0);
}

TEST_F(Functions, DatesCarryMonthsIntoYears) {
    // Day 34700 is January 1, 1995. Month 15 of 95 carries into March 1996, 35125, whereas months
    // below 1 count as January. Year 5 means 2005. A fractional year goes part of the way to the
    // next: 95.5 adds half of 365 days to 34700 and gives 34882.5. The difference of two times may
    // carry a rounding error, which must not turn 8 hours into 7.
    ExpectValues({{"date(95,1,15)", 34714},
                  {"date(5,1,1)", 38353},
                  {"date(2078,12,31)", 65380},
                  {"date(95,15,1)", 35125},
                  {"date(96,15,1)", 35490},
                  {"date(95,0,1)", 34700},
                  {"date(95,-1,1)", 34700},
                  {"date(1900,0,1)", 1},
                  {"date(95.5,1,1)", 34882.5},
                  {"datevalue(\"2/29/1960\")", 21975},
                  {"datevalue(\"6 pm\")", 0},
                  {"datevalue(\"1/1/2079\")", 65381},
                  {"timevalue(\"1/15/95\")", 0},
                  {"weekday(0)", 7},
                  {"hour(time(17,0,0)-time(9,0,0))", 8},
                  {"weekday(T(34700,34714,34728))", 1}});
    // A fractional month is a share of that month's days: 1.1 adds a tenth of January's 31 days,
    // giving 34703.1, while 0.9 is raised to 1 and gives 34700 again.
    ExpectShapes({{"date(95,1,T(14,15,16))", Triangle(34713, 34714, 34715)},
                  {"date(95,T(0.9,1,1.1),1)", Triangle(34700, 34700, 34703.1)},
                  {"date(T(4,5,6),1,1)", Triangle(37987, 38353, 38718)},
                  {"time(T(6,12,18),0,0)", Triangle(0.25, 0.5, 0.75)},
                  {"hour(T(34714.25,34714.5,34714.75))", Triangle(6, 12, 18)},
                  {"month(T(34700,34714,34728))", Triangle(1 - 14 / 31.0, 1, 1 + 14 / 31.0)}});
    ExpectWord("!FCN", {"date(2079,1,1)", "date(1899,12,31)", "date(95,1e15,1)", "datevalue(1)",
                        "year(65381)", "today(1)"});
    // The first formula passed above as the number 65381, so the word comes from showing it: that
    // day follows December 31, 2078, which is 65380.
    ExpectWord("!DATE", {"datevalue(\"1/1/2079\")", "datevalue(\"7/4/1776\")"});
}

TEST_F(Functions, NowAndTodayReadTheClock) {
    SetFakeTime(1995, 1, 15, 18);
    EXPECT_EQ(Evaluate("today()").value, 34714);
    // The expected time is half a second past 18:00. A tolerance of 1e-9 day is under a tenth of a
    // millisecond, so that half second counts, as it would not with ExpectNear.
    EXPECT_NEAR(Evaluate("now()").value, 34714.75 + 0.5 / 86400, 1e-9);
}

TEST_F(Functions, AnnuitiesMatchTheTextbook) {
    // Money paid out is negative. With payments at the start of a period, 100 earns interest twice
    // and 100 once: 121 + 110 = 231. For the same reason the first payment of such a loan contains
    // no interest: 523.81 goes off the 1000, and the next interest is a tenth of the remaining
    // 476.19. The rate over 360 periods needs its guess of 0.01; without one it ends in !MATH
    // below.
    ExpectValues({{"fv(0.1,2,-100,,TRUE)", 231},
                  {"fv(0,10,-100,-50)", 1050},
                  {"pv(0,10,-100)", 1000},
                  {"pv(0.1,2,-100,0,1)", 190.909091},
                  {"nper(0,-100,1000)", 10},
                  {"rate(10,-100,500)", 0.150984},
                  {"rate(10,-90,1000)", -0.0187117},
                  {"rate(10,-100,1000)", 0},
                  {"rate(2,-523.809524,1000,0,1)", 0.1},
                  {"rate(360,-1000,100000,,,0.01)", 0.00968925},
                  {"ipmt(0.1,1,2,1000,0,1)", 0},
                  {"ppmt(0.1,1,2,1000,0,1)", -523.809524},
                  {"ipmt(0.1,2,2,1000,0,1)", -47.619048},
                  {"OPBal(0.1,1,2,1000,0,1)", -476.190476}});
    // Each end of the result combines the ends of the arguments that lead to it. The low 180 takes
    // rate 0 with -90, and the high 242 takes rate 0.2 with -110, that is 110 * 2.2.
    ExpectShapes({{"fv(T(0.09,0.1,0.11),10,-100)", Triangle(1519.293, 1593.742, 1672.201)},
                  {"fv(T(0,0.1,0.2),2,T(-110,-100,-90))", Triangle(180, 210, 242)},
                  {"ipmt(0.1,1,2,T(900,1000,1100))", Triangle(-110, -100, -90)}});
    // Rate 0 works for fv, pv and nper but not for pmt, even as the low end of a triangle. At rate
    // 0.2 the interest on 1000 is 200, so payments of 100 never pay it off.
    ExpectWord("!MATH", {"pv(-1,0,-100)", "pmt(0,12,1000)", "pmt(T(0,0.1,0.2),12,1000)", "nper(0.1,0,1000)",
                         "nper(T(0.01,0.05,0.2),-100,1000)", "rate(10,100,1000)", "rate(360,-1000,100000)",
                         "ppmt(0.1,1,0,1000)"});
    ExpectWord("!FCN", {"fv(0.1,0.5,-100)", "fv(0.1,2)", "pv(0.1,2,-100,0,T(0,1,2))"});
}

TEST_F(Functions, CashFlowsMoveTogether) {
    FillColumn('A', {"-100", "note", "=FzTriangle(110,120,130)"});
    // The text in A2 takes up no period: 120 comes one period after -100, which makes the return
    // 0.2. In npv the low end pairs the highest rate with the lowest flow, 75 / 1.5 + 110 / 2.25.
    ExpectShapes({{"irr(A1:A4096)", Triangle(0.1, 0.2, 0.3)},
                  {"mirr(A1:A3,0.1,0.1)", Triangle(0.1, 0.2, 0.3)},
                  {"npv(T(0,0.25,0.5),75,A3)", Triangle(75 / 1.5 + 110 / 2.25, 60 + 76.8, 205)}});
    ExpectWord("!FCN", {"npv(0.1)", "irr(B1:B5)", "irr(A1:A3,,1)", "irr(5)"});
    // A1:A2 holds just a payment out and A2:A3 just payments in, so neither has a rate of return.
    ExpectWord("!MATH", {"npv(-1,100)", "irr(A1:A2)", "mirr(A1:A2,0.1,0.1)", "mirr(A2:A3,0.1,0.1)"});
}

TEST_F(Functions, DepreciationFollowsItsSchedule) {
    // The db rate is rounded to three places, here 0.319, and a first year of 7 months takes 7/12
    // of it: 186083.33. Then a seventh period exists, but with 12 months it is 0. Declining
    // balance never goes below the salvage value, which cuts the tenth ddb period to 322.12 - 300.
    // Partial periods count by share: vdb from 1.5 to 3 is 384 / 2 + 307.2 = 499.2. Without the
    // change to straight line, which TRUE suppresses, 0.6^5 of the cost remains.
    ExpectValues({{"db(1000000,100000,6,1,7)", 186083.333},
                  {"db(1000000,100000,6,2,7)", 259639.417},
                  {"db(1000000,100000,6,7)", 0},
                  {"db(1000000,100000,6,8,7)", 0},
                  {"ddb(2400,300,10,10)", 22.122547},
                  {"ddb(2400,300,10,11)", 0},
                  {"ddb(1000,500,3,1,3)", 500},
                  {"vdb(2400,300,10,1.5,3)", 499.2},
                  {"vdb(2400,300,10,0.25,0.75)", 240},
                  {"vdb(2400,300,10,6,10)", 329.1456},
                  {"vdb(2400,300,10,1,1)", 0},
                  {"vdb(10000,0,5,0,5)", 10000},
                  {"vdb(10000,0,5,0,5,2,TRUE)", 9222.4},
                  {"sln(30000,7500,10,11)", 0},
                  {"syd(1000,0,200,1)", 9.950249},
                  {"effect(0.1,2.5)", 0.1030199},
                  {"ddb(T(990,1000,1010),500,3,1)", 500},
                  {"ddb(T(2160,2400,2640),300,10,5)", 196.608},
                  {"vdb(T(9000,10000,11000),0,5,3,4)", 1080},
                  {"db(T(27000,30000,34000),0,120,120)", 0},
                  {"ddb(T(27000,30000,34000),7500,360,360)", 0},
                  {"vdb(T(27000,30000,33000),7500,360,0,360)", 22500},
                  {"vdb(T(27000,30000,33000),7500,3650,0,3650)", 22500}});
    // A higher salvage value means less depreciation, so the ends swap: sqrt(0.16) = 0.4 leaves
    // 0.6 of the cost as the high end. Period 3 of a life of 2 gives a triangle of zeros.
    ExpectShapes({{"sln(T(27000,30000,33000),7500,10)", Triangle(1950, 2250, 2550)},
                  {"syd(T(1,2,3),0,2,3)", Triangle(0, 0, 0)},
                  {"db(1000,T(160,250,360),2,1)", Triangle(400, 500, 600)},
                  {"effect(T(0,0.2,0.4),2)", Triangle(0, 0.21, 0.44)},
                  {"nominal(T(0,0.21,0.44),2)", Triangle(0, 0.2, 0.4)}});
    ExpectWord("!FCN", {"db(9,1,5,1,13)", "db(9,1,T(4,5,6),1)", "ddb(9,1,32768,1)", "ddb(9,1,5,1,,1)",
                        "vdb(9,1,5,1.75,1.25)", "effect(0.1,0.5)"});
    ExpectWord("!MATH", {"db(0,1,5,1)", "db(T(-1,1,2),1,5,1)", "db(9,-1,5,1)", "effect(-5,2.5)",
                         "nominal(-1,2)", "ddb(FzConvert(T(1,2,3),60),0,32767,32767)"});
}

// A seeded sample of every kind and size of argument, for every function. The sample is drawn for the whole
// table at once, so each function keeps its own calls however the table is run.
const std::vector<std::string>& SampleCalls(std::string_view name) {
    // Drawn once, on the first call. The keys merely point at the names in the function table,
    // which has to outlive the map; a name that is not in the table makes the lookup throw.
    static const auto calls = [] {
        const char* const arguments[] = {"0",
                                         "1",
                                         "-1",
                                         "0.5",
                                         "3",
                                         "12",
                                         "900",
                                         "1e308",
                                         "-1e308",
                                         "1e-300",
                                         "A2",
                                         "A3",
                                         "A4",
                                         "B9",
                                         "A1:A5",
                                         "A1:G4096",
                                         "T(0,0,0)",
                                         "T(-1,1,2)",
                                         "T(0.1,0.2,0.4)",
                                         "T(-1e308,0,1e308)",
                                         "T(1e17,2e17,3e17)",
                                         "",
                                         "\"1/15/95\""};
        std::map<std::string_view, std::vector<std::string>> drawn;
        // A seed of its own keeps the sample the same from run to run.
        unsigned seed = 1;
        for (const WorksheetFunction& function : FuncList()) {
            for (int trial = 0; trial < 48; ++trial) {
                std::string formula = std::string(function.name) + "(";
                // The number of arguments runs from 0 to 7, so the 48 trials try each number six
                // times.
                for (int i = 0; i < trial % 8; ++i) {
                    // The empty string among the arguments writes an omitted argument, as in
                    // "f(1,,3)".
                    formula += (i ? "," : "") + std::string(arguments[rand_r(&seed) % std::size(arguments)]);
                }
                drawn[function.name].push_back(formula + ")");
            }
        }
        return drawn;
    }();
    return calls.at(name);
}

// Each function is a test of its own: a range as large as the sheet costs every call that names it.
class AnyArguments : public Functions, public testing::WithParamInterface<WorksheetFunction> {};

TEST_P(AnyArguments, GiveAFiniteValueOrAnErrorWord) {
    // The sampled arguments refer to these cells: a negative number, a fuzzy one, a text, a truth
    // value and a plain number. B9 stays blank.
    FillColumn('A', {"-5", "=FzGallery(1,9,3)", "word", "=1<2", "7"});
    for (const std::string& formula : SampleCalls(GetParam().name)) {
        const CELL& cell = Evaluate(formula);
        // An error word passes as well, but the number kept beside it must be finite too.
        ASSERT_TRUE(std::isfinite(cell.value)) << formula;
        for (const MShipPt& point : PointsOf(cell.FzH)) ASSERT_TRUE(std::isfinite(point.Value)) << formula;
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, AnyArguments, testing::ValuesIn(FuncList().begin(), FuncList().end()));

}  // namespace
