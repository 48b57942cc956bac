// Functions of one fuzzy number: monotone ones point by point, the sine and cosine piece by piece.
#include "fuzzy/fuztrig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fuzzy/fuz_result.h"
#include "fuzzy/fuzset.h"
#include "fuzzy/segment.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// A wave has its extrema, and the tangent its poles, at a phase plus the multiples of pi.
constexpr double kSinePhase = kPi / 2;
constexpr double kCosinePhase = 0;

constexpr size_t kMaxPieces = 9;

// The first phase + k pi above x. None where doubles are too coarse to count in steps of pi.
std::optional<double> NextExtremum(double x, double phase) {
    constexpr double kLargestIndex = 0x1p52;
    double k = std::floor((x - phase) / kPi) + 1;
    if (!(std::fabs(k) < kLargestIndex)) return std::nullopt;
    if (phase + (k - 1) * kPi > x) --k;
    if (phase + k * kPi <= x) ++k;
    const double extremum = phase + k * kPi;
    return extremum > x ? std::optional(extremum) : std::nullopt;
}

std::optional<double> Fold(double x1, double x2, double phase) {
    const std::optional<double> fold = NextExtremum(x1, phase);
    return fold && *fold <= x2 ? fold : std::nullopt;
}

// The order of the mapped points alone does not show a pole or a minimum that lies between them.
bool IsMonotone(TrigFcn tFcn, double low, double high) {
    if (tFcn == TrigFcn::Tan) return low == high || NextExtremum(low, kSinePhase).value_or(low) >= high;
    return tFcn != TrigFcn::CosH || low >= 0 || high <= 0;
}

struct Wave {
    TrigFcn function;
    std::optional<double> (*fold)(double x1, double x2);
    const char* strg;
};

// The images of the stretches between a wave's extrema, each cut off by vertical edges. False when there
// are too many of them, or memory is short.
bool SplitAtExtrema(const FuzNum* A, const Wave& wave, std::vector<FuzResult>& pieces) {
    constexpr int kEdgePoints = 4;
    const auto openPiece = [&] {
        return pieces.size() < kMaxPieces && pieces.emplace_back(A->nPts + kEdgePoints, wave.strg);
    };
    if (!openPiece()) return false;
    for (int j = 0; j < A->nPts; ++j) {
        const double start = A->MV[j].Value;
        pieces.back().Append({A->MV[j].MShip, TrigValue(wave.function, start)});
        if (j == A->nPts - 1 || start >= A->MV[j + 1].Value) continue;

        // An extremum at the foot of a vertical edge of A closes its piece with the grade that this segment
        // reaches there. The grade above the jump belongs to the next piece, which holds the edge itself.
        const Segment segment = SegmentOf(A, j);
        double from = start;
        while (const std::optional<double> fold = wave.fold(from, segment.to.Value)) {
            from = *fold;
            const MShipPt top{segment.GradeAt(*fold), std::copysign(1.0, TrigValue(wave.function, *fold))};
            const MShipPt foot{0, top.Value};
            pieces.back().Append(top);
            pieces.back().Append(foot);
            if (!openPiece()) return false;
            pieces.back().Append(foot);
            pieces.back().Append(top);
        }
        // A wave that seems to have no further extremum lies too far out for them to be told apart.
        if (!wave.fold(from, INFINITY)) return false;
    }
    return true;
}

FuzStatus ApplyWave(const FuzNum* A, FuzNum** pC, const Wave& wave) {
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    if (!AreFinite(PointsOf(A))) return FuzStatus::Domain;
    std::vector<FuzResult> pieces;
    if (!SplitAtExtrema(A, wave, pieces)) return FuzStatus::NoMemory;

    ScopedFuzNum image;
    for (FuzResult& piece : pieces) {
        ScopedFuzNum next;
        if (Failed(piece.Deliver(next.Place())) || !CheckPointOrder(next.Get())) return FuzStatus::NoResult;
        if (image && Failed(FuzUnion(image.Get(), next.Get(), next.Place()))) return FuzStatus::NoResult;
        image = std::move(next);
    }
    image.MoveTo(pC);
    return FuzStatus::Ok;
}

}  // namespace

double TrigValue(TrigFcn tFcn, double x) {
    switch (tFcn) {
        case TrigFcn::Sin: return std::sin(x);
        case TrigFcn::Cos: return std::cos(x);
        case TrigFcn::Tan: return std::tan(x);
        case TrigFcn::ASin: return std::asin(x);
        case TrigFcn::ACos: return std::acos(x);
        case TrigFcn::ATan: return std::atan(x);
        case TrigFcn::SinH: return std::sinh(x);
        case TrigFcn::CosH: return std::cosh(x);
        case TrigFcn::TanH: return std::tanh(x);
        case TrigFcn::ASinH: return fuzzy::asinh(x);
        case TrigFcn::ACosH: return fuzzy::acosh(x);
        case TrigFcn::ATanH: return fuzzy::atanh(x);
        case TrigFcn::Sqrt: return std::sqrt(x);
        case TrigFcn::Deg: return Deg(x);
        case TrigFcn::Rad: return Rad(x);
    }
    return NAN;
}

bool IsInTrigDomain(TrigFcn tFcn, double low, double high) {
    switch (tFcn) {
        case TrigFcn::ASin:
        case TrigFcn::ACos: return low >= -1 && high <= 1;
        case TrigFcn::ACosH: return low >= 1;
        case TrigFcn::ATanH: return low > -1 && high < 1;
        case TrigFcn::Sqrt: return low >= 0;
        default: return true;
    }
}

double Pi() {
    return kPi;
}

double Deg(double rad) {
    return rad * kDegreesPerRadian;
}

double Rad(double deg) {
    return deg * kRadiansPerDegree;
}

double fuzzy::asinh(double x) {
    return std::asinh(x);
}

double fuzzy::acosh(double x) {
    return x >= 1 ? std::acosh(x) : 0;
}

double fuzzy::atanh(double x) {
    return x > -1 && x < 1 ? std::atanh(x) : 0;
}

FuzStatus FuzTrig(const FuzNum* A, FuzNum** pC, TrigFcn tFcn) {
    if (tFcn == TrigFcn::Sin) return FuzSin(A, pC);
    if (tFcn == TrigFcn::Cos) return FuzCos(A, pC);
    if (!IsValidFuzNum(A)) return FuzStatus::Invalid;
    if (!IsInTrigDomain(tFcn, A->LimLow, A->LimHigh)) return FuzStatus::Domain;
    if (!IsMonotone(tFcn, A->LimLow, A->LimHigh)) return FuzStatus::NoResult;

    ScopedFuzNum R;
    const FuzStatus status = MapPoints(A, R.Place(), "FuzTrig \t R->MV",
                                       [&](MShipPt& point) { point.Value = TrigValue(tFcn, point.Value); });
    if (Failed(status)) return status;
    if (!CheckPointOrder(R.Get())) return FuzStatus::NoResult;
    R.MoveTo(pC);
    return FuzStatus::Ok;
}

FuzStatus FuzTan(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::Tan);
}

FuzStatus FuzASin(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::ASin);
}

FuzStatus FuzACos(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::ACos);
}

FuzStatus FuzATan(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::ATan);
}

FuzStatus FuzSinH(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::SinH);
}

FuzStatus FuzCosH(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::CosH);
}

FuzStatus FuzTanH(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::TanH);
}

FuzStatus FuzASinH(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::ASinH);
}

FuzStatus FuzACosH(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::ACosH);
}

FuzStatus FuzATanH(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::ATanH);
}

FuzStatus FuzSqrt(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::Sqrt);
}

FuzStatus FuzDeg(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::Deg);
}

FuzStatus FuzRad(const FuzNum* A, FuzNum** pC) {
    return FuzTrig(A, pC, TrigFcn::Rad);
}

FuzStatus FuzSin(const FuzNum* A, FuzNum** pC) {
    return ApplyWave(A, pC, {TrigFcn::Sin, SinFold, "FuzSin \t R[nR-1]->MV"});
}

FuzStatus FuzCos(const FuzNum* A, FuzNum** pC) {
    return ApplyWave(A, pC, {TrigFcn::Cos, CosFold, "FuzCos \t R[nR-1]->MV"});
}

std::optional<double> SinFold(double x1, double x2) {
    return Fold(x1, x2, kSinePhase);
}

std::optional<double> CosFold(double x1, double x2) {
    return Fold(x1, x2, kCosinePhase);
}

bool CheckPointOrder(FuzNum* R) {
    if (!IsValidFuzNum(R)) return false;
    const std::span<MShipPt> points(R->MV, R->nPts);
    if (std::ranges::is_sorted(points, {}, &MShipPt::Value)) return true;
    if (!std::ranges::is_sorted(points, std::greater(), &MShipPt::Value)) return false;
    std::ranges::reverse(points);
    UpdateLimits(R);
    return true;
}
