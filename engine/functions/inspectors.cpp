// The worksheet functions that read a plain number off a fuzzy one.
#include <cmath>

#include "engine/functions/arguments.h"
#include "engine/functions/effective_peak.h"
#include "engine/functions/handlers.h"
#include "fuzzy/fuzstats.h"

namespace {

// For a function whose one argument is the fuzzy number.
EvalResult Inspect(FunctionCall& call, double (*measure)(const FuzNum*)) {
    // This check must come before the measure, which reads the fuzzy number without testing the
    // operand's kind.
    if (!Takes(call, {IsFuzzyArg})) return EvalResult::Refused;
    return GiveNumber(call, measure(call.args[0].FzH));
}

// Keeps an absent argument distinct from 0, which would be a real bound.
std::optional<double> GivenValue(const FunctionCall& call, size_t index) {
    const OPND* arg = GivenArg(call, index);
    return arg ? std::optional(arg->value) : std::nullopt;
}

}  // namespace

EvalResult FcnCrisp(FunctionCall& call) {
    return Inspect(call, Crisp);
}

EvalResult FcnEffPeak(FunctionCall& call) {
    return Inspect(call, FzToTriangle);
}

EvalResult FcnFzMaxB(FunctionCall& call) {
    return Inspect(call, HighestGrade);
}

EvalResult FcnFzWidth(FunctionCall& call) {
    // The span from the first point to the last: points at 2, 5 and 9 give 7.
    return Inspect(call,
                   [](const FuzNum* A) { return PointsOf(A).back().Value - PointsOf(A).front().Value; });
}

EvalResult FcnFzNumPts(FunctionCall& call) {
    // The return type is spelled out because nPts is an int, and Inspect takes only a function
    // that returns double.
    return Inspect(call, [](const FuzNum* A) -> double { return A->nPts; });
}

// Does not go through Inspect, because the limits are read from the operand and the variant picks
// the side.
EvalResult FcnFzLimit(FunctionCall& call) {
    if (!Takes(call, {IsFuzzyArg})) return EvalResult::Refused;
    return GiveNumber(call, call.variant == kHighLimit ? HighLimit(call.args[0]) : LowLimit(call.args[0]));
}

EvalResult FcnFzAlpha(FunctionCall& call) {
    if (!Takes(call, {IsFuzzyArg, IsCrispArg})) return EvalResult::Refused;
    return GiveNumber(call, MembVal(call.args[0].FzH, call.args[1].value));
}

EvalResult FcnFzPtData(FunctionCall& call) {
    if (!Takes(call, {IsFuzzyArg, IsCrispArg})) return EvalResult::Refused;
    const FuzNum* number = call.args[0].FzH;
    // Points count from 1 and a fraction is dropped: 2.9 reads point 2, which is MV[1], while 0.9
    // becomes 0 and is refused.
    const double index = std::trunc(call.args[1].value);
    // Written as a negation so that a NaN index, which fails both comparisons, is refused too.
    if (!(index >= 1 && index <= number->nPts)) return EvalResult::Refused;
    const MShipPt& point = number->MV[static_cast<int>(index) - 1];
    return GiveNumber(call, call.variant == kPointValue ? point.Value : point.MShip);
}

EvalResult FcnFzArea(FunctionCall& call) {
    // Either bound may be left out on its own, so a high bound can be given without a low one.
    if (!Takes(call, {IsFuzzyArg}, {OrOmitted<IsCrispArg>, OrOmitted<IsCrispArg>}))
        return EvalResult::Refused;
    double area = 0;
    const FuzStatus status = FuzArea(call.args[0].FzH, GivenValue(call, 1), GivenValue(call, 2), &area);
    return Failed(status) ? EvalResult::MathError : GiveNumber(call, area);
}

EvalResult FcnFzBWidth(FunctionCall& call) {
    if (!Takes(call, {IsFuzzyArg, IsBeliefArg})) return EvalResult::Refused;
    double width = 0;
    const FuzStatus status = FuzAlphaWidth(call.args[0].FzH, call.args[1].value, &width);
    // Arguments of the wrong kind are refused above; a failure of the calculation itself is a
    // MathError.
    return Failed(status) ? EvalResult::MathError : GiveNumber(call, width);
}
