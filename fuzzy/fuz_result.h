// A number under construction, which reaches the caller's place whole or not at all.
#pragma once

#include "fuzzy/fuznum.h"

class FuzResult {
public:
    // Starts without points, with room for `room` of them. `strg` is the tag of the point array.
    FuzResult(long long room, const char* strg);

    // False once memory has run short. Appending then does nothing, and Deliver reports it.
    explicit operator bool() const { return number_ && number_->MV; }

    void Append(const MShipPt& point);
    void Append(std::span<const MShipPt> points);

    std::span<MShipPt> Points() const;

    // Keeps the first `count` points.
    void Truncate(size_t count);

    // Sets the limits and replaces the number in *pC. NoResult without points, Domain when a value or a
    // grade is not finite.
    FuzStatus Deliver(FuzNum** pC);

private:
    ScopedFuzNum number_;
    long long room_;
    const char* strg_;
};

bool AreFinite(std::span<const MShipPt> points);

// Delivers A, which is valid, with `change` applied to a copy of each point.
template <typename Change>
FuzStatus MapPoints(const FuzNum* A, FuzNum** pC, const char* strg, Change change) {
    FuzResult R(A->nPts, strg);
    R.Append(PointsOf(A));
    for (MShipPt& point : R.Points()) change(point);
    return R.Deliver(pC);
}
