// Operations that move, scale or cut one fuzzy number.
#include "fuzzy/fuzshape.h"

#include <cmath>
#include <optional>

#include "fuzzy/fuz_result.h"
#include "fuzzy/fuzmath.h"
#include "fuzzy/fuzset.h"
#include "fuzzy/fuzstats.h"
#include "fuzzy/segment.h"

namespace {

// Reshapes one number, either by changing each point through MapPoints or by collecting selected
// points in a FuzResult that is then delivered to the caller's place. The larger operations are
// chained from the smaller ones: FuzToCrisp narrows and then moves, while FuzAbs cuts the number
// at zero, mirrors the negative part and unites the two. Intermediate numbers live in scoped
// holders, so an early return frees them.
constexpr double kWholePercent = 100;

double SupportWidth(const FuzNum* A) {
    return A->LimHigh - A->LimLow;
}

FuzStatus DeliverPoints(std::initializer_list<MShipPt> points, FuzNum** pC, const char* strg) {
    FuzResult R(points.size(), strg);
    R.Append({points.begin(), points.end()});
    return R.Deliver(pC);
}

// Empty is not a failure to Failed, so callers can tell an empty part from an error and still find
// a number of three zero grades in the place.
FuzStatus DeliverEmptyPart(double cut, FuzNum** pC, const char* strg) {
    const FuzStatus status = DeliverPoints({{0, cut}, {0, cut}, {0, cut}}, pC, strg);
    return Failed(status) ? status : FuzStatus::Empty;
}

// The segment that leaves `cut` to the right.
std::optional<int> SegmentFrom(const FuzNum* A, double cut) {
    for (int k = 0; k < A->nPts - 1; ++k) {
        // The half-open test skips vertical edges, so of several points at the cut the last one
        // starts the segment: values 0, 0, 2 with cut 0 give index 1. A cut at or beyond the last
        // point finds none.
        if (A->MV[k].Value <= cut && cut < A->MV[k + 1].Value) return k;
    }
    return std::nullopt;
}

// Keeps the start of a segment that lies at or below the level and adds the point where the
// segment crosses it. At level 0.5 the triangle with values 0, 10, 20 yields values 0 and 5 from
// its first segment and 15 from its second; FuzClip then adds the last point, 20.
void AppendBelowLevel(FuzResult& R, const Segment& segment, double Alpha) {
    if (segment.from.MShip <= Alpha) R.Append(segment.from);
    if (segment.LowGrade() <= Alpha && Alpha < segment.HighGrade()) {
        R.Append({Alpha, segment.ValueAt(Alpha, segment.to)});
    }
}

}  // namespace

FuzStatus FuzSetCenter(const FuzNum* A, double center, FuzNum** pC) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    // One shift for all points keeps the shape: with a centre of 4 moved to 10, values 2, 4, 6
    // become 8, 10, 12.
    const double shift = center - Crisp(A);
    return MapPoints(A, pC, "FuzSetCenter \t R->MV", [&](MShipPt& point) { point.Value += shift; });
}

FuzStatus FuzSetWidth(const FuzNum* A, double width, FuzNum** pC) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    constexpr const char* kTag = "FuzSetWidth \t R->MV";
    const double center = Crisp(A);
    const double oldWidth = SupportWidth(A);
    width = std::fabs(width);
    // A support this narrow cannot serve as a divisor, so a symmetric triangle of the same height
    // is built instead of stretching the points.
    if (oldWidth < kFuzEpsilon) {
        return DeliverPoints({{0, center - width / 2}, {HighestGrade(A), center}, {0, center + width / 2}},
                             pC, kTag);
    }
    if (!std::isfinite(oldWidth)) return FuzStatus::Domain;
    // The share of the old width comes first: no point lies farther than that from the centre, so nothing
    // overflows on the way to a result that fits.
    return MapPoints(A, pC, kTag, [&](MShipPt& point) {
        // With centre 4 and a width going from 4 to 8, value 2 becomes 4 - 2 / 4 * 8 = 0.
        point.Value = center + (point.Value - center) / oldWidth * width;
    });
}

FuzStatus FuzSetScale(const FuzNum* A, double scale, FuzNum** pC) {
    if (!(scale >= 0 && scale <= 1)) return FuzStatus::BadArgument;
    const double highest = HighestGrade(A);
    // Without any grade above 0 there is nothing to scale, and the division below would be by
    // zero.
    if (highest == 0) return FuzMov(A, pC);
    return MapPoints(A, pC, "FuzSetScale \t R->MV",
                     [&](MShipPt& point) { point.MShip = scale * point.MShip / highest; });
}

FuzStatus FuzClip(const FuzNum* A, double Alpha, FuzNum** pC) {
    if (!(Alpha >= 0 && Alpha <= 1)) return FuzStatus::BadArgument;
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    FuzResult R(A->nPts, "FuzClip \t R->MV");
    for (int k = 0; k < A->nPts - 1; ++k) AppendBelowLevel(R, SegmentOf(A, k), Alpha);
    R.Append(PointsOf(A).back());
    return R.Deliver(pC);
}

FuzStatus FuzToCrisp(const FuzNum* A, double target, double percent, FuzNum** pC) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    if (!(percent >= 0 && percent <= kWholePercent)) return FuzStatus::BadArgument;
    // A support this narrow counts as crisp already and is copied where it stands, whatever the
    // target.
    if (SupportWidth(A) < kFuzEpsilon) return FuzMov(A, pC);
    const double share = percent / kWholePercent;
    const double center = Crisp(A);
    ScopedFuzNum narrowed;
    // Width and centre move by the same share: 25 percent takes width 4 and centre 4 with target 8
    // to width 3 and centre 5. The temporary keeps the caller's place untouched if either step
    // fails.
    if (const FuzStatus status = FuzSetWidth(A, SupportWidth(A) * (1 - share), narrowed.Place());
        Failed(status)) {
        return status;
    }
    return FuzSetCenter(narrowed.Get(), std::lerp(center, target, share), pC);
}

FuzStatus FuzClipPos(const FuzNum* A, FuzNum** pC, bool Safe) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    constexpr const char* kTag = "FuzClipPos \t R->MV";
    // The safe cut lies just right of 0, so the result does not hold 0 itself, which FuzInv and
    // FuzLog would refuse.
    const double cut = Safe ? kFuzEpsilon : 0;
    if (A->LimLow > cut) return FuzMov(A, pC);
    const std::optional<int> k = SegmentFrom(A, cut);
    if (!k) return DeliverEmptyPart(cut, pC, kTag);

    FuzResult R(A->nPts + 2, kTag);
    // Two points at the cut form a vertical edge up to the grade there. The triangle with values
    // -2, 2, 6 cut at 0 starts with grades 0 and 0.5 at 0, then keeps its points at 2 and 6.
    R.Append({0, cut});
    R.Append({SegmentOf(A, *k).GradeAt(cut), cut});
    R.Append(PointsOf(A).subspan(*k + 1));
    return R.Deliver(pC);
}

FuzStatus FuzClipNeg(const FuzNum* A, FuzNum** pC, bool Safe) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    constexpr const char* kTag = "FuzClipNeg \t R->MV";
    const double cut = Safe ? -kFuzEpsilon : 0;
    // A number that starts exactly at 0 has no negative part, though it does not exceed a cut of
    // 0.
    if (A->LimLow >= 0 || A->LimLow > cut) return DeliverEmptyPart(cut, pC, kTag);
    const std::optional<int> k = SegmentFrom(A, cut);
    if (!k) return FuzMov(A, pC);

    FuzResult R(A->nPts + 2, kTag);
    R.Append(PointsOf(A).first(*k + 1));
    R.Append({MembVal(A, cut), cut});
    R.Append({0, cut});
    return R.Deliver(pC);
}

FuzStatus FuzAbs(const FuzNum* A, FuzNum** pC, bool Safe) {
    ScopedFuzNum above;
    ScopedFuzNum below;
    const FuzStatus positive = FuzClipPos(A, above.Place(), Safe);
    if (Failed(positive)) return positive;
    const FuzStatus negative = FuzClipNeg(A, below.Place(), Safe);
    if (Failed(negative)) return negative;

    // Both parts are empty for a number such as crisp 0, which is its own absolute value.
    if (negative == FuzStatus::Empty) return FuzMov(positive == FuzStatus::Empty ? A : above.Get(), pC);
    if (positive == FuzStatus::Empty) return FuzNeg(below.Get(), pC);
    if (const FuzStatus status = FuzNeg(below.Get(), below.Place()); Failed(status)) return status;
    // Where both parts reach the same magnitude the higher grade wins: for the triangle with
    // values -2, 2, 6, magnitude 1 has 0.75 from above and 0.25 from below, so 0.75.
    return FuzUnion(above.Get(), below.Get(), pC);
}
