// Fuzzy arithmetic: the vertex method for two operands, and the maps of one.
#include "fuzzy/fuzmath.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "fuzzy/fuz_result.h"
#include "fuzzy/point_list.h"
#include "fuzzy/segment.h"

namespace {

// The work array is allocated and freed under one tag, and the result's points are allocated under
// the other.
struct Tags {
    const char* work;
    const char* points;
};

// The values that a result starts and ends with, both at grade 0.
struct Ends {
    double first, last;
};

double FirstValue(const FuzNum* A) {
    return A->MV[0].Value;
}

double LastValue(const FuzNum* A) {
    return A->MV[A->nPts - 1].Value;
}

// Touching 0 with an edge counts too, since 1/x and log have no finite value there.
bool SupportHoldsZero(const FuzNum* A) {
    return A->LimLow <= 0 && A->LimHigh >= 0;
}

// End points of grade 0 reach a result only through its own ends.
std::span<const MShipPt> InteriorPoints(const FuzNum* A) {
    // Drops at most one point at each side: grades 0, 0.5, 1, 0 leave 0.5 and 1. The list can be
    // empty after the first step, hence the check before back().
    auto points = PointsOf(A);
    if (points.front().MShip == 0) points = points.subspan(1);
    if (!points.empty() && points.back().MShip == 0) points = points.first(points.size() - 1);
    return points;
}

// The extremes over the four pairs of end points; NaN when any pair gives that.
template <typename Operation>
Ends CornerExtremes(const FuzNum* A, const FuzNum* B, Operation operation) {
    // With signs mixed, either end may give an extreme: -2 to 3 times -1 to 4 gives 2, -8, -3 and
    // 12, so the ends are -8 and 12.
    const double corners[] = {operation(FirstValue(A), FirstValue(B)), operation(FirstValue(A), LastValue(B)),
                              operation(LastValue(A), FirstValue(B)), operation(LastValue(A), LastValue(B))};
    // Comparisons with NaN are false, so minmax could let one slip through. Passing NaN on makes
    // Combine answer Domain.
    if (std::ranges::any_of(corners, [](double corner) { return std::isnan(corner); })) return {NAN, NAN};
    const auto [low, high] = std::ranges::minmax(corners);
    return {low, high};
}

// Makes a membership function of about `target` points out of the work points. Returns its count.
int Condense(MShipPt* work, int count, int target) {
    constexpr int kCrispPoints = 3;
    // Fewer than three points means that there are just the two ends.
    if (count < kCrispPoints) return count;
    MVSort(work, 0, count - 1);
    EVSort(work, count);
    const MShipPt top = work[count - 1];
    // After the sorts the first and last items hold the extreme values, so if these are equal, all
    // the points share one value.
    if (work[0].Value != top.Value || top.MShip <= 0) return MVCmpr(work, count, target);

    // One run of equal values has come out ascending, and would never fall back to 0.
    work[1] = top;
    // Crisp 5 times crisp 2 becomes grades 0, 1, 0, all at value 10. `top` is a copy because with
    // three points work[2] is the very item it came from.
    work[0] = work[2] = {0, top.Value};
    return kCrispPoints;
}

template <typename Operation>
FuzStatus Combine(const FuzNum* A, const FuzNum* B, FuzNum** pC, Ends ends, Operation operation, Tags tags) {
    // One place for each pair and two for the ends: 11 by 21 points need at most 233. The product
    // is widened first, as it could overflow an int.
    const long long room = static_cast<long long>(A->nPts) * B->nPts + 2;
    auto* work = static_cast<MShipPt*>(QLcalloc(room, sizeof(MShipPt), tags.work));
    if (!work) return FuzStatus::NoMemory;
    const ScopeExit freeWork([&] { QLfree(work, tags.work); });

    int count = 0;
    work[count++] = {0, ends.first};
    for (const MShipPt& a : InteriorPoints(A)) {
        for (const MShipPt& b : InteriorPoints(B)) {
            // A pair is as possible as the weaker of its two: 2 at grade 0.4 plus 3 at grade 1 is
            // 5 at grade 0.4.
            work[count++] = {std::min(a.MShip, b.MShip), operation(a.Value, b.Value)};
        }
    }
    work[count++] = {0, ends.last};
    // Must come before the sorting, since NaN has no place in an order. Overflow to infinity ends
    // here too.
    if (!AreFinite({work, work + count})) return FuzStatus::Domain;

    // Aiming at the larger operand's count keeps chained operations from multiplying the points:
    // the 233 above are brought to about 21.
    count = Condense(work, count, std::max(A->nPts, B->nPts));
    FuzResult R(count, tags.points);
    R.Append({work, work + count});
    // The operands are not read any more from here on, where *pC is replaced.
    return R.Deliver(pC);
}

// For a function that descends.
template <typename Function>
FuzStatus MapReversed(const FuzNum* A, FuzNum** pC, const char* strg, Function function) {
    FuzResult R(A->nPts, strg);
    // Walking backwards keeps the values ascending: 2 and 4 inverted are appended as 0.25, then
    // 0.5, each with the grade of its source.
    for (int i = A->nPts - 1; i >= 0; --i) R.Append({A->MV[i].MShip, function(A->MV[i].Value)});
    return R.Deliver(pC);
}

// Inner point i of `Pts`.
MShipPt Resample(const FuzNum* A, int i, int Pts) {
    const int lastIndex = A->nPts - 1;
    // Spreads the new points evenly over the old indices. From 5 points to 9, point 3 lies at 3 *
    // 4 / 8 = 1.5, so k is 1 and the fraction 0.5. Pts must not be 1, which would divide by zero.
    const int k = i * lastIndex / (Pts - 1);
    const double fraction = static_cast<double>(i * lastIndex) / (Pts - 1) - k;
    const auto [from, to] = Segment{A->MV[k], A->MV[std::min(k + 1, lastIndex)]};
    // Held between its two neighbours, so that rounding cannot put the value out of order.
    const double value = HoldWithin(from.Value + (to.Value - from.Value) * fraction, from.Value, to.Value);
    if (Pts > A->nPts) return {(1 - fraction) * from.MShip + fraction * to.MShip, value};

    // When the count does not grow, the point takes the highest grade of the stretch it stands
    // for. From 9 points to 5, point 1 looks at old points 2 to 4, so a peak at 3 is kept.
    double grade = 0;
    const int last = std::min(k + lastIndex / (Pts - 1), lastIndex);
    for (int j = k; j <= last; ++j) grade = std::max(grade, A->MV[j].MShip);
    return {grade, value};
}

// Appends the segment's start and its crossing, but not its end, which the next segment appends as
// its start. FuzPeak therefore adds the last point of all itself.
void AppendAboveLevel(FuzResult& R, const Segment& segment, double alpha, bool dropToZero) {
    const bool startsAbove = segment.from.MShip >= alpha;
    if (startsAbove) R.Append(segment.from);
    // Both ends lie on the same side of the level, so there is no crossing.
    if (startsAbove == (segment.to.MShip >= alpha)) return;
    const double crossing = segment.ValueAt(alpha, segment.from);
    // The zero comes before the crossing on the way up and after it on the way down. A rise from 0
    // at grade 0 to 10 at grade 1, cut at 0.4, gives value 4 at grade 0 and then at 0.4.
    if (dropToZero && !startsAbove) R.Append({0, crossing});
    R.Append({alpha, crossing});
    if (dropToZero && startsAbove) R.Append({0, crossing});
}

}  // namespace

FuzStatus FuzAdd(const FuzNum* A, const FuzNum* B, FuzNum** pC) {
    if (!IsValidFuzNum(A) || !IsValidFuzNum(B)) return FuzStatus::Invalid;
    const Ends ends{FirstValue(A) + FirstValue(B), LastValue(A) + LastValue(B)};
    return Combine(A, B, pC, ends, std::plus(), {"FuzAdd \t pWArray", "FuzAdd \t R->MV"});
}

FuzStatus FuzSub(const FuzNum* A, const FuzNum* B, FuzNum** pC) {
    if (!IsValidFuzNum(A) || !IsValidFuzNum(B)) return FuzStatus::Invalid;
    // The lowest difference takes B's highest value: 5 to 8 minus 1 to 2 runs from 3 to 7.
    const Ends ends{FirstValue(A) - LastValue(B), LastValue(A) - FirstValue(B)};
    return Combine(A, B, pC, ends, std::minus(), {"FuzSub \t pWArray", "FuzSub \t R->MV"});
}

FuzStatus FuzMul(const FuzNum* A, const FuzNum* B, FuzNum** pC) {
    if (!IsValidFuzNum(A) || !IsValidFuzNum(B)) return FuzStatus::Invalid;
    const Ends ends = CornerExtremes(A, B, std::multiplies());
    return Combine(A, B, pC, ends, std::multiplies(), {"FuzMul \t pWArray", "FuzMul \t R->MV"});
}

FuzStatus FuzPow(const FuzNum* A, const FuzNum* B, FuzNum** pC) {
    if (!IsValidFuzNum(A) || !IsValidFuzNum(B)) return FuzStatus::Invalid;
    // Zero to a negative power is a division by zero, and it is enough that the two ranges allow
    // such a pair.
    if (SupportHoldsZero(A) && B->LimLow < 0) return FuzStatus::DivideByZero;
    const auto power = [](double base, double exponent) { return std::pow(base, exponent); };
    // A negative base with a fractional exponent gives NaN, which comes out as Domain.
    return Combine(A, B, pC, CornerExtremes(A, B, power), power, {"FuzPow \t pWArray", "FuzPow \t R->MV"});
}

FuzStatus FuzInv(const FuzNum* A, FuzNum** pC) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    // This also makes MapReversed valid, since 1/x descends throughout a range only if that range
    // keeps to one side of 0.
    if (SupportHoldsZero(A)) return FuzStatus::DivideByZero;
    return MapReversed(A, pC, "FuzInv \t R->MV", [](double value) { return 1 / value; });
}

FuzStatus FuzNeg(const FuzNum* A, FuzNum** pC) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    return MapReversed(A, pC, "FuzNeg \t R->MV", std::negate());
}

FuzStatus FuzExp(const FuzNum* A, FuzNum** pC) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    // The function ascends, so the points keep their order. An overflow to infinity is caught by
    // Deliver.
    return MapPoints(A, pC, "FuzExp \t R->MV", [](MShipPt& point) { point.Value = std::exp(point.Value); });
}

FuzStatus FuzLog(const FuzNum* A, FuzNum** pC) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    // A wholly negative number passes this test; its logarithms are NaN, and Deliver answers
    // Domain.
    if (SupportHoldsZero(A)) return FuzStatus::LogOfZero;
    return MapPoints(A, pC, "FuzLog \t R->MV", [](MShipPt& point) { point.Value = std::log(point.Value); });
}

FuzStatus FuzCnv(const FuzNum* A, int Pts, FuzNum** pC) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    // Resample divides by Pts - 1. With 2 the loop below does not run, and just the end points
    // remain.
    if (Pts == 1) return FuzStatus::BadArgument;
    FuzResult R(Pts, "FuzCnv \t R->MV");
    if (!R) return FuzStatus::NoMemory;
    R.Append(PointsOf(A).front());
    for (int i = 1; i < Pts - 1; ++i) R.Append(Resample(A, i, Pts));
    R.Append(PointsOf(A).back());
    return R.Deliver(pC);
}

FuzStatus FuzPeak(const FuzNum* A, double alpha, FuzNum** pC, bool stretch) {
    // Written as a negated range so that NaN is refused as well.
    if (!(alpha >= 0 && alpha <= 1)) return FuzStatus::BadArgument;
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    // Room for two crossings of two points each; a number with more peaks makes Append grow the
    // array.
    constexpr int kCrossingPoints = 4;
    FuzResult R(A->nPts + kCrossingPoints, "FuzPeak \t R->MV");

    // At grade 1 there is nothing to stretch, and the cut keeps its vertical sides.
    const bool rescale = stretch && alpha < 1;
    // Stretching brings the level itself down to 0, so the extra points at grade 0 are needed only
    // without it.
    for (int j = 0; j < A->nPts - 1; ++j) AppendAboveLevel(R, SegmentOf(A, j), alpha, !rescale);
    if (PointsOf(A).back().MShip >= alpha) R.Append(PointsOf(A).back());
    if (stretch) {
        for (MShipPt& point : R.Points()) {
            // Cut at 0.4, the grades 0.4, 0.7 and 1 become 0, 0.5 and 1. At level 1 the division
            // would be by zero, so grades are merely capped.
            point.MShip = rescale ? (point.MShip - alpha) / (1 - alpha) : std::min(point.MShip, 1.0);
        }
    }
    // If no grade reaches the level, nothing has been appended, and the answer is NoResult.
    return R.Deliver(pC);
}
