// The constructors, the byte layout and the statistics.
#include "fuzzy/fuznum_codec.h"
#include "fuzzy/fuzstats.h"
#include "fuzzy/gmem.h"
#include "tests/fuzzy/alerts.h"
#include "tests/fuzzy/numbers.h"

namespace {

// Checks how fuzzy numbers are built, stored as bytes and measured. The constructors fill a
// ScopedFuzNum through Place, and Listed reads the points back. The codec test writes one number,
// inspects single offsets and then damages the count in the same buffer. The statistics run over
// tables of points turned into numbers by Number.
const Points kTriangle = Triangle(0, 1, 2);

TEST(FuzNum, ConstructorsRefillANumberAndRefuseBadPoints) {
    const RecordedAlerts alerts;
    ScopedFuzNum number;
    EXPECT_EQ(Fuz1Pt(5, number.Place()), FuzStatus::Ok);
    EXPECT_EQ(Listed(number.Get()), CrispForm(5));
    // The peak is put half way between the two ends, at 1.
    EXPECT_EQ(Fuz3Pt(0, 2, number.Place()), FuzStatus::Ok);
    // No points, falling values, a grade above 1 and a value that is no number are refused, and
    // the earlier triangle must survive them.
    for (const Points& bad : {Points{}, {{1, 0}, {0, 0}}, {{0, 0}, {1, 1.5}}, {{NAN, 0}}}) {
        EXPECT_EQ(PtsToFuz(bad, number.Place()), FuzStatus::BadArgument);
    }
    EXPECT_EQ(Listed(number.Get()), kTriangle);
    Points tooSmall(2);
    EXPECT_EQ(FuzToPts(number.Get(), tooSmall), FuzStatus::BadArgument);

    // 4095 points of 16 bytes take 65520 bytes and fit in a block; 4096 take 65536 and do not.
    // Unlike a bad argument, this failure leaves the number empty.
    EXPECT_EQ(PtsToFuz(Points(4095, {7, 1}), number.Place()), FuzStatus::Ok);
    EXPECT_EQ(number->LimHigh, 7);
    EXPECT_EQ(PtsToFuz(Points(4096), number.Place()), FuzStatus::NoMemory);
    EXPECT_EQ(number->nPts, 0);
}

TEST(FuzNum, IsStoredAsA46ByteImageAndItsPointsGradeFirst) {
    ByteWriter out;
    EncodeFuzNum(out, *Number(Triangle(3, 4, 6)).Get());
    const Bytes& bytes = out.Data();
    ASSERT_EQ(bytes.size(), 46 + 3 * 16);
    const ByteReader image(bytes);
    // The points start at byte 46, grade before value, so the second one has its grade at 46 + 16
    // = 62 and its value at 70. The low and high limits are at 8 and 16.
    for (const auto& [offset, value] : {std::pair(0, 1.02), {8, 3}, {16, 6}, {62, 1}, {70, 4}}) {
        EXPECT_EQ(image.At(offset).F64(), value) << offset;
    }
    EXPECT_EQ(image.At(24).I16(), 3);

    ByteReader whole(bytes);
    EXPECT_EQ(Listed(ScopedFuzNum(DecodeFuzNum(whole)).Get()), Triangle(3, 4, 6));
    // The image has three points, so a count of 4 runs past its end, and 4096 is one more than a
    // number can hold. The reader has to be marked as failed too, not just return null.
    for (const int count : {0, -1, 4, 4096}) {
        // Overwrites the count inside the written data, which bytes must refer to for the next
        // reader to see the damage.
        out.Seek(24);
        out.I16(count);
        ByteReader damaged(bytes);
        EXPECT_EQ(DecodeFuzNum(damaged), nullptr) << count;
        EXPECT_FALSE(damaged.Ok());
    }
}

TEST(FuzStats, TheCrispValueWeighsTheValuesThatHalveEachSegment) {
    // For 1, 2, 4 the rising edge has area 0.5 and is halved at 1.7071, the falling edge has area
    // 1 and is halved at 2.5858; the weighted mean is 3.4393 / 1.5 = 2.2929. A triangle 2e-11 wide
    // gives its lowest value, and at 1e300 a product of two values would overflow.
    const std::pair<Points, double> cases[] = {
        {kTriangle, 1},
        {CrispForm(5), 5},
        {{{3, 1}}, 3},
        {{{0, 0}, {1, 1}, {3, 1}, {4, 0}}, 2},
        {Triangle(1, 2, 4), 3 - std::sqrt(0.5)},
        {Triangle(1e-11, 2e-11, 3e-11), 1e-11},
        {Triangle(1e300, 2e300, 3e300), 2e300},
    };
    for (const auto& [points, crisp] : cases) EXPECT_NEAR(Crisp(Number(points).Get()), crisp, crisp * 1e-14);
    EXPECT_EQ(Crisp(nullptr), 0);
}

TEST(FuzStats, TheMembershipIsTheHighestGradeAtAValue) {
    const Points shoulder{{0, 1}, {1, 1}, {2, 0}};
    // The two functions differ beside a shoulder: at -1 MembVal gives 0, but GetAlpha carries the
    // end grade 1 outwards. Where a value has several points, the highest grade counts. The last
    // triangle has an edge 3e308 wide, more than a double holds, and still has to give 0.5 in its
    // middle.
    const struct {
        Points points;
        double value, membVal, getAlpha;
    } cases[] = {
        {kTriangle, 1.75, 0.25, 0.25},
        {kTriangle, NAN, 0, 0},
        {{{0, 0}, {1, 0.5}, {1, 1}, {2, 0}}, 1, 1, 1},
        {{{0, 0}, {1, 1}, {2, 0}, {5, 0}, {5, 1}, {5, 0}}, 5, 1, 1},
        {shoulder, -1, 0, 1},
        {{{3, 0.5}}, 3, 0.5, 0.5},
        {Triangle(-1.5e308, 1.5e308, 1.6e308), 0, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        double alpha;
        EXPECT_EQ(MembVal(Number(c.points).Get(), c.value), c.membVal) << c.value;
        EXPECT_EQ(GetAlpha(Number(c.points).Get(), c.value, &alpha), FuzStatus::Ok);
        EXPECT_EQ(alpha, c.getAlpha) << c.value;
    }
}

TEST(FuzStats, AlphaCutsListEveryCrossing) {
    const ScopedFuzNum triangle = Number(kTriangle);
    // A cut at the peak meets both edges there, so 1 is listed twice and the width is 0. A cut
    // above the top succeeds with an empty list, while a negative one is refused.
    const std::pair<double, std::vector<double>> cases[] = {
        {0.5, {0.5, 1.5}}, {1, {1, 1}}, {0, {0, 2}}, {1.5, {}}};
    AlphaList list;
    double width;
    for (const auto& [alpha, values] : cases) {
        EXPECT_EQ(AlphaValues(triangle.Get(), alpha, &list), FuzStatus::Ok);
        EXPECT_EQ(std::vector(list.values, list.values + list.count), values);
        // The caller owns the list's values and has to free them before the list is used again.
        ChkFree(list.values, "");
        EXPECT_EQ(FuzAlphaWidth(triangle.Get(), alpha, &width), FuzStatus::Ok);
        EXPECT_EQ(width, values.empty() ? 0 : values.back() - values.front());
    }
    EXPECT_EQ(FuzAlphaWidth(triangle.Get(), -0.1, &width), FuzStatus::BadArgument);
}

TEST(FuzStats, AreasCountOnlyTheSupport) {
    const Points step{{0, 0}, {1, 0.5}, {1, 1}, {2, 0}};
    const struct {
        Points points;
        std::optional<double> low, high;
        double area;
    } cases[] = {
        {kTriangle, {}, {}, 1}, {kTriangle, 0.5, 1.5, 0.75}, {kTriangle, -1, 1.5, 0.875},
        {kTriangle, 3, 4, 0},   {kTriangle, 1.5, 0.5, 0},    {step, {}, 1, 0.25},
        {step, 1, {}, 0.5},
    };
    for (const auto& c : cases) {
        double area;
        EXPECT_EQ(FuzArea(Number(c.points).Get(), c.low, c.high, &area), FuzStatus::Ok);
        EXPECT_EQ(area, c.area);
    }
    // Dividing by the area of 0.5 raises the peak to 2, so a normalized grade may pass 1; a crisp
    // number has no area to divide by.
    CheckExamples({
        {"grades pass 1", FuzNormalize, Triangle(0, 0.5, 1), {{0, 0}, {0.5, 2}, {1, 0}}},
        {"no area", FuzNormalize, CrispForm(5), {}, FuzStatus::DivideByZero},
    });
}

}  // namespace
