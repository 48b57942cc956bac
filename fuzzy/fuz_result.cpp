// Building the result of an operation.
#include "fuzzy/fuz_result.h"

#include <algorithm>
#include <cmath>

#include "fuzzy/gmem.h"

FuzResult::FuzResult(long long room, const char* strg) : number_(NewFuzNum()), room_(room), strg_(strg) {
    // Either allocation may fail without a report from here: operator bool tests both results.
    if (number_) number_->MV = static_cast<MShipPt*>(QLcalloc(room, sizeof(MShipPt), strg));
}

void FuzResult::Append(const MShipPt& point) {
    // A full array grows by one item at a time, so a good first estimate of the room saves
    // reallocations. The second test skips the write if the growth gave null.
    if (*this && number_->nPts == room_) {
        number_->MV = static_cast<MShipPt*>(ChkReAlloc(number_->MV, ++room_ * sizeof(MShipPt), strg_));
    }
    if (*this) number_->MV[number_->nPts++] = point;
}

void FuzResult::Append(std::span<const MShipPt> points) {
    for (const MShipPt& point : points) Append(point);
}

std::span<MShipPt> FuzResult::Points() const {
    return *this ? std::span<MShipPt>(number_->MV, number_->nPts) : std::span<MShipPt>();
}

void FuzResult::Truncate(size_t count) {
    // After a failure Points() is empty, so number_ is not touched.
    if (count < Points().size()) number_->nPts = static_cast<int>(count);
}

FuzStatus FuzResult::Deliver(FuzNum** pC) {
    if (!*this) return FuzStatus::NoMemory;
    if (Points().empty()) return FuzStatus::NoResult;
    if (!AreFinite(Points())) return FuzStatus::Domain;
    for (MShipPt& point : Points()) point.Value += 0.0;  // or a negative zero would show as "-0"
    // The limits are worked out last, when the values no longer change. *pC is replaced after the
    // checks, so a failure leaves it alone.
    UpdateLimits(number_.Get());
    number_.MoveTo(pC);
    return FuzStatus::Ok;
}

bool AreFinite(std::span<const MShipPt> points) {
    return std::ranges::all_of(points, [](const MShipPt& point) {
        return std::isfinite(point.Value) && std::isfinite(point.MShip);
    });
}
