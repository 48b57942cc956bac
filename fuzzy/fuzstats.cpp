// The crisp value, the membership at a value, alpha cuts and areas.
#include "fuzzy/fuzstats.h"

#include <algorithm>
#include <cmath>

#include "fuzzy/chk_array.h"
#include "fuzzy/fuz_result.h"
#include "fuzzy/segment.h"

namespace {

// Treats a fuzzy number as a chain of straight segments, one between each two neighbouring points,
// and gathers sums, maxima or crossings in one pass over it. A number of one point has no
// segments, hence no area and no listed crossings, and its value is read from the point itself.
// SafeScale and AreaBetween read the number unchecked and leave the validity test to their
// callers.
constexpr const char* kAlphaListTag = "AlphaValues \t VList";

// The value that halves a segment's area.
double SplittingValue(const Segment& segment) {
    constexpr double kFlatRise = 1e-6;
    // A nearly level segment would divide by a rise close to 0, and its midpoint halves the area
    // closely enough.
    if (std::fabs(segment.Rise()) < kFlatRise) return (segment.from.Value + segment.to.Value) / 2;
    const double g = segment.from.MShip;
    const double h = segment.to.MShip;
    // The area up to grade m grows with m * m - g * g, so half of it is reached where m * m is the
    // mean of g * g and h * h. From grade 0 at 0 to grade 1 at 1 that is at 0.7071.
    return segment.from.Value + (std::sqrt((h * h + g * g) / 2) - g) * segment.Width() / segment.Rise();
}

// Area times value overflows for huge numbers. Scaling by a power of two avoids that and changes no digit.
double SafeScale(const FuzNum* A) {
    constexpr double kHuge = 0x1p+490;
    return std::fabs(A->LimLow) > kHuge || std::fabs(A->LimHigh) > kHuge ? 0x1p-540 : 1;
}

bool ListCrossings(const Segment& segment, double Alpha, AlphaList& list) {
    const auto append = [&](double value) {
        return AppendToArray(list.values, list.count, value, kAlphaListTag);
    };
    const auto atLevel = [&](const MShipPt& point) { return std::fabs(point.MShip - Alpha) < kFuzEpsilon; };
    // A stretch that lies level at Alpha has no single crossing, so its two ends stand for it.
    if (atLevel(segment.from) && atLevel(segment.to)) {
        return append(segment.from.Value) && append(segment.to.Value);
    }
    const bool crosses = segment.LowGrade() <= Alpha && Alpha <= segment.HighGrade();
    // Not crossing counts as success; false comes only from an append that failed.
    return !crosses || append(segment.ValueAt(Alpha, segment.to));
}

double AreaBetween(const FuzNum* A, double low, double high) {
    double area = 0;
    for (int k = 0; k < A->nPts - 1; ++k) {
        const Segment segment = SegmentOf(A, k);
        const double from = std::max(low, segment.from.Value);
        const double to = std::min(high, segment.to.Value);
        // Skips vertical edges and segments outside the window, so low >= high gives 0. With
        // grades 0, 1, 0 at 0, 1, 2 the window 0.5 to 1 keeps a piece with grades 0.5 to 1, area
        // 0.375.
        if (from < to) area += Segment{{segment.LineAt(from), from}, {segment.LineAt(to), to}}.Area();
    }
    return area;
}

}  // namespace

double Crisp(const FuzNum* A) {
    if (!IsValidFuzNum(A)) return 0;
    const double scale = SafeScale(A);
    double area = 0;
    double moment = 0;
    for (int k = 0; k < A->nPts - 1; ++k) {
        Segment segment = SegmentOf(A, k);
        segment.from.Value *= scale;
        segment.to.Value *= scale;
        area += segment.Area();
        moment += segment.Area() * SplittingValue(segment);
    }
    // The moment carries one factor of scale more than the area, which the last division undoes.
    // Grades 0, 1, 0 at 0, 1, 3 give 0.7071 with area 0.5 and 1.5858 with area 1, hence 1.2929.
    return area < kFuzEpsilon * scale ? A->MV[0].Value : moment / area / scale;
}

double MembVal(const FuzNum* A, double Val) {
    if (!IsValidFuzNum(A) || Val < A->LimLow || Val > A->LimHigh) return 0;
    if (A->nPts == 1) return Val == A->MV[0].Value ? A->MV[0].MShip : 0;
    double grade = 0;
    for (int k = 0; k < A->nPts - 1; ++k) {
        const Segment segment = SegmentOf(A, k);
        // At a jump more than one segment can hold Val, and the highest grade counts.
        if (segment.Holds(Val)) grade = std::max(grade, segment.GradeAt(Val));
    }
    return grade;
}

double HighestGrade(const FuzNum* A) {
    double grade = 0;
    for (const MShipPt& point : PointsOf(A)) grade = std::max(grade, point.MShip);
    return grade;
}

FuzStatus Centroid(const FuzNum* A, double* Rslt) {
    *Rslt = 0;
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    *Rslt = A->LimHigh - A->LimLow < kFuzEpsilon ? A->MV[0].Value : Crisp(A);
    return FuzStatus::Ok;
}

FuzStatus GetAlpha(const FuzNum* A, double Val, double* Alpha) {
    *Alpha = 0;
    // The front and back taken below need at least one point.
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    *Alpha = Val < A->LimLow    ? PointsOf(A).front().MShip
             : Val > A->LimHigh ? PointsOf(A).back().MShip
                                : MembVal(A, Val);
    return FuzStatus::Ok;
}

FuzStatus AlphaValues(const FuzNum* A, double Alpha, AlphaList* Values) {
    *Values = {};
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    if (Alpha < 0) return FuzStatus::BadArgument;
    for (int k = 0; k < A->nPts - 1; ++k) {
        if (ListCrossings(SegmentOf(A, k), Alpha, *Values)) continue;
        KillArray(Values->values, Values->count, kAlphaListTag);
        return FuzStatus::NoMemory;
    }
    return FuzStatus::Ok;
}

FuzStatus FuzAlphaWidth(const FuzNum* A, double Alpha, double* Rslt) {
    AlphaList list;
    // AlphaValues clears the list before its first check, so an invalid number or a negative Alpha
    // leaves a count of 0 to read.
    const FuzStatus status = AlphaValues(A, Alpha, &list);
    *Rslt = list.count > 0 ? list.values[list.count - 1] - list.values[0] : 0;
    KillArray(list.values, list.count, kAlphaListTag);
    return status;
}

FuzStatus FuzArea(const FuzNum* A, std::optional<double> Val1, std::optional<double> Val2, double* Rslt) {
    *Rslt = 0;
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    *Rslt = AreaBetween(A, Val1.value_or(A->LimLow), Val2.value_or(A->LimHigh));
    return FuzStatus::Ok;
}

FuzStatus FuzNormalize(const FuzNum* A, FuzNum** pC) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    const double area = AreaBetween(A, A->LimLow, A->LimHigh);
    if (area == 0) return FuzStatus::DivideByZero;
    // Dividing by an overflowed area would wipe out the grades.
    if (!std::isfinite(area)) return FuzStatus::Domain;
    // A triangle of height 1 over 0 to 4 has area 2, so its peak drops to 0.5.
    return MapPoints(A, pC, "FuzNormalize \t R->MV", [&](MShipPt& point) { point.MShip /= area; });
}
