// Fuzzy trigonometry on worked examples.
#include "fuzzy/fuztrig.h"

#include "fuzzy/fuzstats.h"
#include "tests/fuzzy/numbers.h"

namespace {

// Checks the images of fuzzy numbers under trigonometric, hyperbolic and related functions.
// Monotone stretches map point by point, while sine and cosine cut the support at their extrema
// and unite the images of the pieces. The tests therefore look at single pieces, at the limit on
// their number and at points that lie on an extremum. CosFold and SinFold, which find the next
// extremum, are checked last.
constexpr double kFourDigits = 1e-4;

TEST(FuzTrig, MapsMonotoneFunctionsPointByPoint) {
    const Points half = Triangle(0, 0.5, 1);
    // acos falls, as does cosh below 0, so their images come out in reverse order. The large
    // operands of asinh and acosh rule out the plain formula: 1e200 squared overflows, and at -1e8
    // the sum under the logarithm would cancel out.
    CheckExamples(
        {
            {"tan", FuzTan, half, Triangle(0, 0.5463, 1.5574)},
            {"asin", FuzASin, half, Triangle(0, 0.5236, 1.5708)},
            {"acos", FuzACos, half, Triangle(0, 1.0472, 1.5708)},
            {"atan", FuzATan, half, Triangle(0, 0.4636, 0.7854)},
            {"sinh", FuzSinH, half, Triangle(0, 0.5211, 1.1752)},
            {"cosh", FuzCosH, Triangle(-1, -0.5, 0), Triangle(1, 1.1276, 1.5431)},
            {"tanh", FuzTanH, half, Triangle(0, 0.4621, 0.7616)},
            {"asinh", FuzASinH, Triangle(-1e8, 0, 1e200), Triangle(-19.1138, 0, 461.2102)},
            {"acosh", FuzACosH, Triangle(1, 2, 1e200), Triangle(0, 1.3170, 461.2102)},
            {"atanh", FuzATanH, Triangle(-0.5, 0, 0.5), Triangle(-0.5493, 0, 0.5493)},
            {"sqrt", FuzSqrt, Triangle(0, 4, 9), Triangle(0, 2, 3)},
            {"deg", FuzDeg, Triangle(0, Pi(), 2 * Pi()), Triangle(0, 180, 360)},
            {"rad", FuzRad, Triangle(0, 90, 180), Triangle(0, 1.5708, 3.1416)},
        },
        kFourDigits);
    // Outside their domains the scalar functions return 0, not an infinity or NaN.
    EXPECT_EQ(fuzzy::acosh(0.5), 0);
    EXPECT_EQ(fuzzy::atanh(1), 0);
}

TEST(FuzTrig, RefusesSupportsItCannotMap) {
    // From 1 to 7 tan has poles near 1.57 and 4.71. Up to 30 cos passes nine extrema, from pi to 9
    // pi = 28.27, which makes ten pieces, one too many. Near 1e17 neighbouring doubles are 16
    // apart, so a step of pi could not even be counted.
    CheckExamples({
        {"asin", FuzASin, Triangle(-1, 0, 1.0001), {}, FuzStatus::Domain},
        {"atanh", FuzATanH, Triangle(0, 0.5, 1), {}, FuzStatus::Domain},
        {"acosh", FuzACosH, Triangle(0.999, 2, 3), {}, FuzStatus::Domain},
        {"sqrt", FuzSqrt, Triangle(-1, 2, 3), {}, FuzStatus::Domain},
        {"two poles", FuzTan, Triangle(1, 4, 7), {}, FuzStatus::NoResult},
        {"across the minimum", FuzCosH, Triangle(-1, 2, 3), {}, FuzStatus::NoResult},
        {"a tenth piece", FuzCos, Triangle(0.5, 10, 30), {}, FuzStatus::NoMemory},
        {"far out", FuzSin, Triangle(1e12, 2e12, 3e12), {}, FuzStatus::NoMemory},
        {"beyond counting", FuzSin, Triangle(1e17, 2e17, 3e17), {}, FuzStatus::NoMemory},
        {"infinite", FuzSin, Triangle(0, 1, INFINITY), {}, FuzStatus::Domain},
    });
}

TEST(FuzTrig, UnitesThePiecesBetweenExtrema) {
    // The crest at pi / 2 has the grade 2 - 1.5708 = 0.4292. The image of the falling piece lies
    // below that of the rising one, so it adds no point of its own.
    CheckExamples({{"one crest", FuzSin, Triangle(0, 1, 2), {{0, 0}, {0.8415, 1}, {1, 0.4292}, {1, 0}}},
                   {"none", FuzCos, Triangle(0, 1, 2), Triangle(-0.4161, 0.5403, 1)}},
                  kFourDigits);
    // Up to 27 cos passes eight extrema, so these nine pieces still fit. The negative supports
    // each hold one extremum, at -9.5 pi and -81 pi, which has to set the limit to exactly 1 or
    // -1.
    const struct {
        UnaryOperation operation;
        Points operand;
        double low, peak, high;
    } cases[] = {
        {FuzCos, Triangle(0.5, 10, 27), -1, std::cos(10), 1},
        {FuzSin, Triangle(-31, -30, -29), std::sin(-31), std::sin(-30), 1},
        {FuzCos, Triangle(-256, -255, -254), -1, std::cos(-255), std::cos(-256)},
    };
    for (const auto& c : cases) {
        ScopedFuzNum image;
        ASSERT_EQ(c.operation(Number(c.operand).Get(), image.Place()), FuzStatus::Ok);
        EXPECT_EQ(image->LimLow, c.low);
        EXPECT_EQ(image->LimHigh, c.high);
        EXPECT_EQ(MembVal(image.Get(), c.peak), 1);
    }
}

// A zero shoulder before an edge that rises at an extremum adds nothing but support of grade 0.
TEST(FuzTrig, AnEdgeAtAnExtremumRisesInTheNextPiece) {
    // An edge from grade 0 to 1 has half its area beyond the fraction sqrt(0.5) of its length,
    // counted from the end of grade 0. For cos the edge runs from cos 1 to 1, so the crisp value
    // is 0.5403 + 0.7071 * 0.4597 = 0.8654.
    const double cos1 = std::cos(1), sin1 = std::sin(1), halfRoot = std::sqrt(0.5);
    const struct {
        const char* name;
        UnaryOperation operation;
        Points operand;
        double value, grade, crisp;
    } cases[] = {
        {"cos",
         FuzCos,
         {{-3, 0}, {0, 0}, {0, 1}, {1, 0}},
         0.9,
         (0.9 - cos1) / (1 - cos1),
         cos1 + halfRoot * (1 - cos1)},
        {"sin",
         FuzSin,
         {{-3, 0}, {-Pi() / 2, 0}, {-Pi() / 2, 1}, {-1, 0}},
         -0.5,
         0,
         -1 + (1 - halfRoot) * (1 - sin1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedFuzNum image;
        ASSERT_EQ(c.operation(Number(c.operand).Get(), image.Place()), FuzStatus::Ok);
        EXPECT_NEAR(MembVal(image.Get(), c.value), c.grade, 1e-12);
        EXPECT_NEAR(Crisp(image.Get()), c.crisp, 1e-12);
    }
}

TEST(FuzTrig, AnExtremumLiesStrictlyAboveTheStart) {
    // cos has an extremum at 0 itself, but a search from there must move on to pi or it would find
    // the same place again. The end of the range does count, as the next line shows; from pi / 2
    // the next one, near 4.71, is past 4.
    EXPECT_EQ(CosFold(0, 4), Pi());
    EXPECT_EQ(SinFold(-2, -Pi() / 2), -Pi() / 2);
    EXPECT_EQ(SinFold(Pi() / 2, 4), std::nullopt);
}

}  // namespace
