// What holds for every operation, over seeded random operands.
#include <random>

#include "fuzzy/fuzmath.h"
#include "fuzzy/fuzset.h"
#include "fuzzy/fuzshape.h"
#include "fuzzy/fuzstats.h"
#include "fuzzy/fuztrig.h"
#include "tests/fuzzy/alerts.h"
#include "tests/fuzzy/numbers.h"

using testing::PrintToString;

namespace {

// GoogleTest makes a new fixture for each test, so the generator starts from the same seed each
// time and a failing round comes back on the next run. Adding or reordering a draw changes all the
// operands after it.
class Properties : public testing::Test {
protected:
    // Gives 0 to limit - 1; the limit must be above zero.
    int Below(int limit) { return static_cast<int>(random_() % limit); }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

    // On a coarse grid, so that vertical edges, shared values and shoulders are common.
    Points GridPoints() {
        Points points(1 + Below(7));
        for (auto& point : points) point = {Below(7) - 3.0, Below(5) / 4.0};
        std::ranges::sort(points, {}, &ValueGrade::value);
        // Three lists in four end at grade 0 on both sides; the others keep whatever grades they
        // drew, which gives the shoulders. A list of one point then has grade 0 alone.
        if (Below(4) > 0) points.front().grade = points.back().grade = 0;
        return points;
    }

    double Magnitude() {
        // The repeated 1 keeps ordinary sizes common, and the extremes push products and sums
        // towards underflow and overflow. The operands themselves stay finite: at most 3.5 * 5e307
        // = 1.75e308, just under the largest double.
        constexpr double kMagnitudes[] = {1, 1, 1, 0.1, 1e-300, 1e-11, 1e11, 1e17, 1e300, 5e307};
        return kMagnitudes[Below(std::size(kMagnitudes))];
    }

    Points AnyPoints() {
        Points points = GridPoints();
        const double magnitude = Magnitude();
        // Half the lists get no jitter and so keep the grid's shared values; the others are spread
        // by up to 0.5.
        const double jitter = Below(2) * 0.5;
        for (auto& point : points) point.value = (point.value + Between(0, jitter)) * magnitude;
        // Points that shared a value on the grid draw separate jitters and may have changed
        // places.
        std::ranges::sort(points, {}, &ValueGrade::value);
        return points;
    }

    // The arguments are drawn once per call and captured by value, so each list has its own. B is
    // captured as a pointer and must outlive the list.
    std::vector<UnaryOperation> EveryOperation(const FuzNum* B) {
        const double grade = Below(5) / 4.0;
        const double amount = Between(-3, 3) * Magnitude();
        const int count = 2 + Below(12);
        const bool flag = Below(2);
        std::vector<UnaryOperation> operations{
            FuzMov,
            FuzInv,
            FuzNeg,
            FuzExp,
            FuzLog,
            FuzNormalize,
            With(FuzSetCenter, amount),
            With(FuzSetWidth, amount),
            With(FuzSetScale, grade),
            With(FuzClip, grade),
            With(FuzClipPos, flag),
            With(FuzClipNeg, flag),
            With(FuzAbs, flag),
            [=](auto A, auto pC) { return FuzCnv(A, count, pC); },
            [=](auto A, auto pC) { return FuzPeak(A, grade, pC, flag); },
            [=](auto A, auto pC) { return FuzToCrisp(A, amount, 100 * grade, pC); },
        };
        for (const BinaryOperation binary : {FuzAdd, FuzSub, FuzMul, FuzPow, FuzUnion, FuzIntersect}) {
            operations.push_back([=](auto A, auto pC) { return binary(A, B, pC); });
        }
        // Covers each code from Sin to Rad inclusive, so a function whose code lies outside that
        // range would not be tried.
        for (int code = int(TrigFcn::Sin); code <= int(TrigFcn::Rad); ++code) {
            operations.push_back([=](auto A, auto pC) { return FuzTrig(A, pC, TrigFcn(code)); });
        }
        return operations;
    }

private:
    RecordedAlerts alerts_;
    std::mt19937 random_{1};
};

// The limits must equal the end points exactly. A NaN grade fails the comparison with 0, and the
// empty test comes first because front and back need a point.
bool IsSound(const FuzNum* number) {
    const Points points = Listed(number);
    const auto isUsable = [](ValueGrade point) { return std::isfinite(point.value) && point.grade >= 0; };
    return !points.empty() && std::ranges::all_of(points, isUsable) &&
           std::ranges::is_sorted(points, {}, &ValueGrade::value) && number->LimLow == points.front().value &&
           number->LimHigh == points.back().value;
}

// Runs an operation with each of its allocations failing in turn, and then with none failing.
void CheckUnderEveryFailure(const UnaryOperation& operation, const FuzNum* A) {
    const long blocks = LiveBlockCount();
    // Pass n lets n allocations succeed and fails the next one. The first pass whose failure is
    // still pending afterwards ran with all the memory it asked for, and it ends the loop. An
    // operation with two allocations therefore takes three passes.
    for (int successes = 0, starved = true; starved; ++successes) {
        // A known number waits in the result's place, so that a failure can be seen to leave it
        // alone. It is built before the failure is armed, or its own allocations would be counted.
        ScopedFuzNum result = Number(CrispForm(42));
        FailAllocationAfter(successes);
        const FuzStatus status = operation(A, result.Place());
        starved = !IsAllocationFailurePending();
        // Disarmed before anything else runs, since a failure still pending would strike a later
        // allocation that is not the operation's.
        FailAllocationAfter(-1);
        // A starved operation must say that it failed. One with enough memory may fail as well,
        // for instance because its operand does not suit it.
        ASSERT_TRUE(Failed(status) || !starved);
        ASSERT_TRUE(Failed(status) ? Listed(result.Get()) == CrispForm(42) : IsSound(result.Get()))
            << PrintToString(Listed(result.Get()));
    }
    // Each pass frees its result, so any block left over was leaked by the operation, most likely
    // on a failure path.
    ASSERT_EQ(LiveBlockCount(), blocks);
}

TEST_F(Properties, EveryOperationDeliversASoundNumberOrNothing) {
    for (int round = 0; round < 600; ++round) {
        const Points a = AnyPoints();
        const Points b = AnyPoints();
        const ScopedFuzNum A = Number(a);
        const ScopedFuzNum B = Number(b);
        for (int index = 0; const UnaryOperation& operation : EveryOperation(B.Get())) {
            CheckUnderEveryFailure(operation, A.Get());
            // An ASSERT in the helper returns from the helper only; this check is what stops the
            // test, and it adds the operands and the operation's position in the list.
            ASSERT_FALSE(HasFailure()) << "operation " << index << PrintToString(a) << PrintToString(b);
            ++index;
        }
        // Compared exactly: no operation may write to its operands.
        ASSERT_EQ(Listed(A.Get()), a);
        ASSERT_EQ(Listed(B.Get()), b);
        ASSERT_TRUE(std::isfinite(Crisp(A.Get()))) << PrintToString(a);
    }
}

TEST_F(Properties, DamagedNumbersAreSurvived) {
    const long blocks = LiveBlockCount();
    const auto damaged = [&] {
        constexpr double kJunk[] = {NAN, INFINITY, -INFINITY, -7, 1e308, 0};
        ScopedFuzNum number = Number(AnyPoints());
        // Two random overwrites, which may hit the same field or put back the value it had, so
        // some of these numbers are still intact.
        for (int i = 0; i < 2; ++i) {
            // Only points within nPts are touched, and the count itself is left alone.
            MShipPt& point = number->MV[Below(number->nPts)];
            double* fields[] = {&point.Value, &point.MShip, &number->LimLow, &number->LimHigh};
            *fields[Below(std::size(fields))] = kJunk[Below(std::size(kJunk))];
        }
        return number;
    };
    for (int round = 0; round < 3000; ++round) {
        const ScopedFuzNum A = damaged();
        const ScopedFuzNum B = damaged();
        // One place serves the whole round, so each operation has to replace or keep what the one
        // before it left there.
        ScopedFuzNum result;
        for (const UnaryOperation& operation : EveryOperation(B.Get())) {
            ASSERT_TRUE(Failed(operation(A.Get(), result.Place())) || IsValidFuzNum(result.Get()));
        }
    }
    EXPECT_EQ(LiveBlockCount(), blocks);
}

// Uses the plain grid without magnitudes, so that an absolute tolerance of 1e-9 is fitting at
// every x.
TEST_F(Properties, MergesAreThePointwiseMaximumAndMinimum) {
    for (int round = 0; round < 5000; ++round) {
        const ScopedFuzNum A = Number(GridPoints());
        const ScopedFuzNum B = Number(GridPoints());
        ScopedFuzNum either;
        ScopedFuzNum both;
        ASSERT_EQ(FuzUnion(A.Get(), B.Get(), either.Place()), FuzStatus::Ok);
        ASSERT_EQ(FuzIntersect(A.Get(), B.Get(), both.Place()), FuzStatus::Ok);
        const auto operands = [&] { return PrintToString(Listed(A.Get())) + PrintToString(Listed(B.Get())); };
        // Steps of an eighth are exact in binary, so the 51 samples hit each grid value, where the
        // vertical edges are, and also reach an eighth beyond the outermost values.
        for (double x = -3.125; x <= 3.125; x += 0.125) {
            const auto [low, high] = std::minmax({MembVal(A.Get(), x), MembVal(B.Get(), x)});
            ASSERT_NEAR(MembVal(either.Get(), x), high, 1e-9) << x << operands();
            ASSERT_NEAR(MembVal(both.Get(), x), low, 1e-9) << x << operands();
        }
    }
}

TEST_F(Properties, TrianglesFollowIntervalArithmetic) {
    // Each side is at least 0.1 wide, so the three values are distinct and in order.
    const auto triangle = [&](double least) {
        const double low = Between(least, 10);
        const double peak = low + Between(0.1, 5);
        return std::array{low, peak, peak + Between(0.1, 5)};
    };
    // Puts the inverse of B into the result's place and multiplies from there, so FuzMul reads an
    // operand from the place it writes to.
    const BinaryOperation divide = [](const FuzNum* A, const FuzNum* B, FuzNum** pC) {
        FuzInv(B, pC);
        return FuzMul(A, *pC, pC);
    };
    const std::pair<BinaryOperation, std::function<double(double, double)>> operations[] = {
        {FuzAdd, std::plus()}, {FuzSub, std::minus()}, {FuzMul, std::multiplies()}, {divide, std::divides()}};
    for (int round = 0; round < 500; ++round) {
        for (const auto& [fuzzy, crisp] : operations) {
            const auto [a0, a1, a2] = triangle(-15);
            // A divisor starts at 0.1 or above, because an interval containing zero has no bounded
            // inverse.
            const auto [b0, b1, b2] = triangle(fuzzy == divide ? 0.1 : -15);
            // The extremes of the result lie among the four combinations of the ends. For -2..3
            // times -1..4 they are 2, -8, -3 and 12, giving -8..12. The peak comes from the two
            // peaks, and three points are expected of a product and a quotient too.
            const auto [low, high] =
                std::minmax({crisp(a0, b0), crisp(a0, b2), crisp(a2, b0), crisp(a2, b2)});
            ScopedFuzNum result;
            // The two temporary operands live until the end of this statement, which is long
            // enough for the call.
            fuzzy(Number(Triangle(a0, a1, a2)).Get(), Number(Triangle(b0, b1, b2)).Get(), result.Place());
            ASSERT_THAT(Listed(result.Get()), PointsNear(Triangle(low, crisp(a1, b1), high)));
        }
    }
}

}  // namespace
