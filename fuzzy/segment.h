// The straight piece of a membership function between two neighbouring points.
#pragma once

#include <cmath>

#include "fuzzy/fuznum.h"

// Unlike std::clamp, it takes NaN (to `low`) and bounds that are out of order.
constexpr double HoldWithin(double x, double low, double high) {
    return x > high ? high : x >= low ? x : low;
}

struct Segment {
    MShipPt from, to;

    double Width() const { return to.Value - from.Value; }
    double Rise() const { return to.MShip - from.MShip; }
    double Slope() const { return Rise() / Width(); }
    double Area() const { return (from.MShip + to.MShip) / 2 * Width(); }
    double LowGrade() const { return std::fmin(from.MShip, to.MShip); }
    double HighGrade() const { return std::fmax(from.MShip, to.MShip); }
    bool IsVertical() const { return std::fabs(Width()) < kFuzEpsilon; }
    bool Holds(double value) const { return from.Value <= value && value <= to.Value; }

    // The grade of the line, however steep, at a value that the segment holds. Exact at both ends.
    double LineAt(double value) const {
        if (value == from.Value) return from.MShip;
        const double drop = std::isinf(Width())
                                ? (to.Value / 2 - value / 2) * Rise() / (to.Value / 2 - from.Value / 2)
                                : (to.Value - value) * Rise() / Width();
        return value == to.Value ? to.MShip : HoldWithin(to.MShip - drop, LowGrade(), HighGrade());
    }

    // The membership at a value that the segment holds.
    double GradeAt(double value) const { return IsVertical() ? HighGrade() : LineAt(value); }

    // The value at a grade between those of the ends, which must differ. It is measured from `origin`, one
    // of the ends, where it is exact; rounding never takes it outside the segment.
    double ValueAt(double grade, const MShipPt& origin) const {
        const double value = std::isinf(Width())
                                 ? std::lerp(from.Value, to.Value, (grade - from.MShip) / Rise())
                                 : origin.Value + (grade - origin.MShip) * Width() / Rise();
        return HoldWithin(value, from.Value, to.Value);
    }
};

constexpr Segment SegmentOf(const FuzNum* A, int k) {
    return {A->MV[k], A->MV[k + 1]};
}
