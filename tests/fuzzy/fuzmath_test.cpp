// Fuzzy arithmetic on worked examples.
#include "fuzzy/fuzmath.h"

#include "fuzzy/point_list.h"
#include "tests/fuzzy/alerts.h"
#include "tests/fuzzy/numbers.h"

namespace {

// Checks arithmetic on fuzzy numbers, written as lists of value and grade pairs, against worked
// results. Most tests pass CheckExamples a table of operation, operand, expected points and, for
// refusals, the expected status. With binds a second operand, while Resampled and Peak bind plain
// arguments, so that the table sees operations on one number. The last test instead sorts a
// number's points in place.
const Points kTriangle = Triangle(0, 1, 2);
const Points kTrapezoid{{0, 0}, {1, 1}, {2, 1}, {3, 0}};

UnaryOperation Resampled(int count) {
    return [=](const FuzNum* A, FuzNum** pC) { return FuzCnv(A, count, pC); };
}

UnaryOperation Peak(double alpha, bool stretch) {
    return [=](const FuzNum* A, FuzNum** pC) { return FuzPeak(A, alpha, pC, stretch); };
}

TEST(FuzMath, CombinesPairsOfPointsAndCompressesThem) {
    const Points plateau{{0, 1}, {1, 1}};
    // Pairs combine their values and are then reduced to a few points. In the group means, the
    // sums of grade 1 are 2, 3, 3 and 4; averaged two by two they give 2.5 and 3.5, between the
    // extreme sums 0 and 6. The power maps only the given points: -2, 1 and 3 become 4, 1 and 9,
    // sorted with their grades, and the 0 inside the support does not appear.
    CheckExamples({
        {"sum", With(FuzAdd, kTriangle), kTriangle, Triangle(0, 2, 4)},
        {"difference", With(FuzSub, kTriangle), kTriangle, Triangle(-2, 0, 2)},
        {"product", With(FuzMul, Triangle(1, 2, 3)), Triangle(1, 2, 3), Triangle(1, 4, 9)},
        {"group means", With(FuzAdd, kTrapezoid), kTrapezoid, {{0, 0}, {2.5, 1}, {3.5, 1}, {6, 0}}},
        {"crisp shift", With(FuzAdd, kTriangle), CrispForm(5), Triangle(5, 6, 7)},
        {"no width", With(FuzMul, CrispForm(0)), Triangle(1, 2, 3), CrispForm(0)},
        {"no grades", With(FuzAdd, kTrapezoid), {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}}},
        {"two points each", With(FuzAdd, plateau), plateau, {{0, 0}, {1, 1}, {2, 0}}},
        {"vertices only", With(FuzPow, CrispForm(2)), Triangle(-2, 1, 3), {{1, 1}, {4, 0}, {9, 0}}},
    });
}

TEST(FuzMath, RefusesResultsThatAreNoNumbers) {
    // An infinite result counts as a domain error: 1e308 times 2 passes the largest double, as
    // does exp(1000). Zero has statuses of its own, for a division and for a logarithm, while a
    // logarithm below 0 is a domain error.
    CheckExamples({
        {"root of a negative", With(FuzPow, CrispForm(0.5)), Triangle(-1, 1, 2), {}, FuzStatus::Domain},
        {"0 to a negative power", With(FuzPow, CrispForm(-1)), kTriangle, {}, FuzStatus::DivideByZero},
        {"overflow", With(FuzMul, CrispForm(1e308)), kTriangle, {}, FuzStatus::Domain},
        {"exp", FuzExp, Triangle(1, 2, 1000), {}, FuzStatus::Domain},
        {"inverse", FuzInv, kTriangle, {}, FuzStatus::DivideByZero},
        {"log of 0", FuzLog, kTriangle, {}, FuzStatus::LogOfZero},
        {"log below 0", FuzLog, Triangle(-3, -2, -1), {}, FuzStatus::Domain},
    });
    ScopedFuzNum result;
    EXPECT_EQ(FuzAdd(Number(kTriangle).Get(), nullptr, result.Place()), FuzStatus::Invalid);
}

TEST(FuzMath, TooManyPairsAreAnOversizeRequest) {
    const RecordedAlerts alerts;
    // 64 points a side make 4096 pairs, which at 16 bytes a point need 65536 bytes, one more than
    // a block may have. 256 a side make 65536 pairs, a count that would wrap to 0 in 16 bits.
    for (const size_t count : {64, 256}) {
        const Points many(count, {1, 1});
        CheckExamples({{"oversize", With(FuzAdd, many), many, {}, FuzStatus::NoMemory}});
    }
    EXPECT_EQ(alerts.texts, std::vector<std::string>(2, "Oversize Memory Allocation Request"));
}

TEST(FuzMath, MapsOneOperandPointByPoint) {
    // Falling functions reverse the order, and the grades must move with their values: negation
    // turns the point at 2 with grade 1 into the one at -2.
    CheckExamples({
        {"inverse", FuzInv, Triangle(1, 2, 4), Triangle(0.25, 0.5, 1)},
        {"negation", FuzNeg, {{0, 0}, {1, 0.5}, {2, 1}, {4, 0}}, {{-4, 0}, {-2, 1}, {-1, 0.5}, {0, 0}}},
        {"exp", FuzExp, kTriangle, Triangle(1, 2.718281828459045, 7.38905609893065)},
        {"log", FuzLog, Triangle(1, 2, 4), Triangle(0, 0.6931471805599453, 1.3862943611198906)},
    });
}

TEST(FuzMath, ResamplesByIndex) {
    const RecordedAlerts alerts;
    const Points five{{0, 0}, {0.5, 0.5}, {1, 1}, {1.5, 0.5}, {2, 0}};
    // Five points out of three lie at the indices 0, 0.5, 1, 1.5 and 2. Asking for as many points
    // as there are need not give a copy: the grade at 1 rises from 0.5 to 1. One point is a bad
    // argument, but none ends as a memory failure, whose alert goes to the recorder.
    CheckExamples({
        {"more", Resampled(5), kTriangle, five},
        {"fewer", Resampled(3), five, kTriangle},
        {"as many", Resampled(4), {{0, 0}, {1, 0.5}, {2, 1}, {3, 0}}, kTrapezoid},
        {"a single point", Resampled(3), {{4, 0}}, {{4, 0}, {4, 0}, {4, 0}}},
        {"to one", Resampled(1), kTriangle, {}, FuzStatus::BadArgument},
        {"to none", Resampled(0), kTriangle, {}, FuzStatus::NoMemory},
    });
}

TEST(FuzMath, CutsOutThePeak) {
    // A plain cut at 0.5 keeps the values from 0.5 to 1.5 and adds upright edges down to grade 0.
    // Stretching maps the grades from 0.5 to 1 onto 0 to 1 instead; at a cut of 1 that range is
    // empty, and a spike is expected. A cut of 0.6 is legal but lies above a top of 0.5, so there
    // is no result.
    CheckExamples({
        {"cut", Peak(0.5, false), kTriangle, {{0.5, 0}, {0.5, 0.5}, {1, 1}, {1.5, 0.5}, {1.5, 0}}},
        {"stretched", Peak(0.5, true), kTriangle, Triangle(0.5, 1, 1.5)},
        {"at 0", Peak(0, false), kTriangle, kTriangle},
        {"stretched at 1", Peak(1, true), kTriangle, {{1, 0}, {1, 1}, {1, 1}, {1, 1}, {1, 0}}},
        {"above 1", Peak(1.5, false), kTriangle, {}, FuzStatus::BadArgument},
        {"too low", Peak(0.6, false), {{0, 0}, {1, 0.5}, {2, 0}}, {}, FuzStatus::NoResult},
    });
}

TEST(PointList, RunsOfEqualValuesLeadFromNeighbourToNeighbour) {
    // In the second case the run at 1 follows grade 0.1 and precedes 0.2, so it climbs from 0.5 to
    // 1. With grade 0 on both sides either direction can occur, as the last two cases show.
    const std::pair<Points, Points> cases[] = {
        {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {{{0, 0.1}, {1, 1}, {1, 0.5}, {2, 0.2}}, {{0, 0.1}, {1, 0.5}, {1, 1}, {2, 0.2}}},
        {{{0, 0}, {1, 0.5}, {1, 1}, {2, 0}}, {{0, 0}, {1, 1}, {1, 0.5}, {2, 0}}},
        {{{-1, 0}, {0, 0}, {1, 1}, {1, 0.5}, {2, 0}}, {{-1, 0}, {0, 0}, {1, 0.5}, {1, 1}, {2, 0}}},
    };
    for (const auto& [before, after] : cases) {
        const ScopedFuzNum number = Number(before);
        EVSort(number->MV, number->nPts);
        EXPECT_EQ(Listed(number.Get()), after);
    }
}

}  // namespace
