// Making, copying and releasing fuzzy numbers.
#include "fuzzy/fuznum.h"

#include <algorithm>
#include <numeric>

#include "fuzzy/gmem.h"

namespace {

// Builds, copies and frees numbers whose header and point array are two separate blocks, both
// obtained through QLcalloc and released through QLfree. The constructors renew the points of the
// number in place, fill them and then take the limits from the end points, so the limits are valid
// only after the last point is written. FuzMov instead builds a temporary and hands it over on
// success, which lets the destination be the operand itself.
static_assert(kMaxPoints == kMaxBlockSize / sizeof(MShipPt));

// Gives the number in *pA `count` zeroed points in place of its own.
bool RenewPoints(FuzNum** pA, size_t count, const char* strg) {
    if (!*pA) *pA = NewFuzNum();
    FuzNum* A = *pA;
    if (!A) return false;
    // The old block goes before the new one is requested, so the source points must not lie in it.
    // If the request fails, MV is null and nPts is 0, which IsValidFuzNum rejects.
    if (A->MV) QLfree(A->MV, strg);
    A->MV = static_cast<MShipPt*>(QLcalloc(count, sizeof(MShipPt), strg));
    A->nPts = A->MV ? static_cast<int>(count) : 0;
    return A->MV != nullptr;
}

FuzStatus StorePoints(std::span<const MShipPt> points, FuzNum** pA, const char* strg) {
    if (!RenewPoints(pA, points.size(), strg)) return FuzStatus::NoMemory;
    std::ranges::copy(points, (*pA)->MV);
    UpdateLimits(*pA);
    return FuzStatus::Ok;
}

bool IsMembershipFunction(std::span<const ValueGrade> points) {
    if (points.empty()) return false;
    double previous = points.front().value;
    for (const auto& [value, grade] : points) {
        // The test is negated so that a NaN value or grade fails it too. Equal neighbouring values
        // pass, since they form a vertical edge.
        if (!(value >= previous && grade >= 0 && grade <= 1)) return false;
        previous = value;
    }
    return true;
}

}  // namespace

void UpdateLimits(FuzNum* A) {
    A->LimLow = A->MV[0].Value;
    A->LimHigh = A->MV[A->nPts - 1].Value;
}

void* QLcalloc(long long num, int size, const char* strg) {
    // A count that is zero, negative or huge becomes a request one byte over the limit, which
    // leaves the refusal to ChkAlloc.
    const bool fits = num > 0 && size > 0 && static_cast<size_t>(num) <= kMaxBlockSize;
    return ChkAlloc(fits ? static_cast<size_t>(num) * size : kMaxBlockSize + 1, strg);
}

std::nullptr_t QLfree(void* p, const char* strg) {
    return ChkFree(p, strg);
}

FuzNum* NewFuzNum() {
    auto* A = static_cast<FuzNum*>(QLcalloc(1, sizeof(FuzNum), "NewFuzNum \t hA"));
    if (A) A->Chk = kFuzNumStamp;
    return A;
}

FuzNum* KillFuzNum(FuzNum* A) {
    if (!A) return nullptr;
    if (A->MV) QLfree(A->MV, "KillFuzNum \t A->MV");
    return QLfree(A, "KillFuzNum \t A");
}

FuzStatus FuzMov(const FuzNum* A, FuzNum** pC) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    ScopedFuzNum R;
    if (Failed(StorePoints(PointsOf(A), R.Place(), "FuzMov \t R->MV"))) return FuzStatus::NoMemory;
    // StorePoints has just derived the limits from the points, but a number from outside may carry
    // others, and the copy keeps those.
    R->LimLow = A->LimLow;
    R->LimHigh = A->LimHigh;
    R.MoveTo(pC);
    return FuzStatus::Ok;
}

FuzStatus Fuz1Pt(double val, FuzNum** pA) {
    const MShipPt points[] = {{0, val}, {1, val}, {0, val}};
    return StorePoints(points, pA, "Fuz1Pt \t A->MV");
}

FuzStatus Fuz3Pt(double low, double high, FuzNum** pA) {
    const MShipPt points[] = {{0, low}, {1, std::midpoint(low, high)}, {0, high}};
    return StorePoints(points, pA, "Fuz3Pt \t A->MV");
}

FuzStatus SetFuzPoints(std::span<const MShipPt> points, FuzNum** pA) {
    return StorePoints(points, pA, "SetFuzPoints \t A->MV");
}

FuzStatus PtsToFuz(std::span<const ValueGrade> Pt, FuzNum** pA) {
    // Checking before RenewPoints is what leaves the old number untouched on bad input.
    if (!IsMembershipFunction(Pt)) return FuzStatus::BadArgument;
    if (!RenewPoints(pA, Pt.size(), "PtsToFuz \t A->MV")) return FuzStatus::NoMemory;
    std::ranges::transform(Pt, (*pA)->MV, [](ValueGrade p) { return MShipPt{p.grade, p.value}; });
    UpdateLimits(*pA);
    return FuzStatus::Ok;
}

FuzStatus FuzToPts(const FuzNum* A, std::span<ValueGrade> Pt) {
    if (!IsValidFuzNum(A) || PointsOf(A).size() > Pt.size()) return FuzStatus::BadArgument;
    std::ranges::transform(PointsOf(A), Pt.begin(), [](MShipPt p) { return ValueGrade{p.Value, p.MShip}; });
    return FuzStatus::Ok;
}
