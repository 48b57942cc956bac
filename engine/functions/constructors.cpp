// The worksheet functions that make a fuzzy number.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/functions/arguments.h"
#include "engine/functions/effective_peak.h"
#include "engine/functions/handlers.h"
#include "engine/host.h"

namespace {

// Keeps the triangle from collapsing when the peak is 0 or very small: 10 percent of 0 would give
// no width at all.
constexpr double kSmallestHalfWidth = 1e-5;
constexpr int kFewestPoints = 3;

// In the order of FzGallery's shape index, which counts from 1.
constexpr FuzzyShape kGalleryShapes[] = {FuzzyShape::Triangle, FuzzyShape::Trapezoid, FuzzyShape::DoubleHump,
                                         FuzzyShape::Tent, FuzzyShape::Spire};

// Puts the value (even `index`) or the belief (odd `index`) of a point into the operand.
using PointReader = std::function<void(int index, OPND& operand)>;

// `points` holds those accepted so far, so its size is the index of the candidate. The first and
// last must have belief 0, and values may repeat but not fall, which allows a vertical edge.
bool FitsNext(const std::vector<MShipPt>& points, const OPND& value, const OPND& belief, int count) {
    if (!IsBeliefArg(belief)) return false;
    const bool isEnd = points.empty() || std::ssize(points) == count - 1;
    return (!isEnd || belief.value == 0) && (points.empty() || value.value >= points.back().Value);
}

EvalResult GivePoints(FunctionCall& call, int count, const PointReader& read) {
    if (count < kFewestPoints) return EvalResult::Refused;
    std::vector<MShipPt> points;
    ScopedOperand value, belief;
    for (int i = 0; i < count; ++i) {
        // Value and belief are read and checked in turn, so the earliest bad one decides the
        // answer: an error is passed on as an error, while text or a fuzzy number is refused.
        read(2 * i, value);
        if (value.type == OpndType::Error) return GiveError(call);
        if (!IsCrispArg(value)) return EvalResult::Refused;
        read(2 * i + 1, belief);
        if (belief.type == OpndType::Error) return GiveError(call);
        // This must precede the append, because the test for the last point relies on the size
        // before it.
        if (!FitsNext(points, value, belief, count)) return EvalResult::Refused;
        points.push_back({belief.value, value.value});
    }
    return GiveFuzzy(call, SetFuzPoints(points, &call.result.FzH));
}

// The values lie in the upper of two rows, or in the left of two columns.
EvalResult GivePointsOfRange(FunctionCall& call, const OPND& range) {
    // Two rows take precedence over two columns. A range of two by two therefore counts as two
    // points in rows, and GivePoints refuses it as too few.
    const bool inRows = range.r2 - range.r1 == 1;
    if (!inRows && range.c2 - range.c1 != 1) return EvalResult::Refused;
    const int count = (inRows ? range.c2 - range.c1 : range.r2 - range.r1) + 1;
    return GivePoints(call, count, [&](int index, OPND& operand) {
        // Index 5 is the belief of the third point: along is 2 and across is 1, so in rows it lies
        // one row down and two columns right of the first cell.
        const int along = index / 2, across = index % 2;
        CellToOpnd(call.sheet, range.r1 + (inRows ? across : along), range.c1 + (inRows ? along : across),
                   operand);
    });
}

}  // namespace

EvalResult FcnFzPercent(FunctionCall& call) {
    if (!Takes(call, {IsCrispArg, IsCrispArg})) return EvalResult::Refused;
    const double peak = call.args[0].value, percent = call.args[1].value;
    if (percent <= 0) return EvalResult::Refused;
    // A peak of 200 and 5 percent give a half width of 10, hence 190 to 210. The absolute value
    // keeps the low end below a negative peak.
    const double halfWidth = std::max(std::abs(peak * percent / 100), kSmallestHalfWidth);
    return GiveTriangle(call, peak - halfWidth, peak, peak + halfWidth, EvalResult::Refused);
}

EvalResult FcnFzTriangle(FunctionCall& call) {
    if (!Takes(call, {IsCrispArg, IsCrispArg, IsCrispArg})) return EvalResult::Refused;
    const double low = call.args[0].value, peak = call.args[1].value, high = call.args[2].value;
    // Equal neighbours are accepted, so either side may be vertical.
    if (low > peak || peak > high) return EvalResult::Refused;
    return GiveTriangle(call, low, peak, high, EvalResult::Refused);
}

EvalResult FcnFzPoints(FunctionCall& call) {
    if (Takes(call, {IsRangeArg})) return GivePointsOfRange(call, call.args[0]);
    // An odd count leaves a value without its belief. No arguments at all pass this test but are
    // refused as too few points.
    if (call.args.size() % 2 != 0) return EvalResult::Refused;
    // The arguments are handed over rather than read in place. This works because each index is
    // read at most once, in rising order.
    return GivePoints(call, call.args.size() / 2,
                      [&](int index, OPND& operand) { TransferOperand(operand, call.args[index]); });
}

EvalResult FcnFzGallery(FunctionCall& call) {
    if (!Takes(call, {IsCrispArg, IsCrispArg, IsCrispArg})) return EvalResult::Refused;
    const double index = std::trunc(call.args[2].value);
    // The negated form also rejects NaN, and the range is tested before the conversion to int. An
    // index of 2.9 was cut to 2 above and selects the trapezoid.
    if (!(index >= 1 && index <= std::size(kGalleryShapes))) return EvalResult::Refused;
    const FuzzyShape shape = kGalleryShapes[static_cast<int>(index) - 1];
    if (!FzGallery(&call.result.FzH, call.args[0].value, call.args[1].value, shape))
        return EvalResult::Refused;
    return GiveFuzzy(call, FuzStatus::Ok);
}

EvalResult FcnFzToTriangle(FunctionCall& call) {
    if (!Takes(call, {IsFuzzyArg})) return EvalResult::Refused;
    const FuzNum* number = call.args[0].FzH;
    // The limits are kept and the shape between them is replaced by straight sides meeting at the
    // effective peak.
    return GiveTriangle(call, number->LimLow, FzToTriangle(number), number->LimHigh, EvalResult::MathError);
}
