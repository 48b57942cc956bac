// The worksheet functions that move, scale or cut a fuzzy number.
#include "engine/functions/arguments.h"
#include "engine/functions/handlers.h"
#include "engine/functions/logical.h"
#include "fuzzy/fuzmath.h"
#include "fuzzy/fuzshape.h"
#include "fuzzy/fuzstats.h"

namespace {

constexpr int kFewestResampledPoints = 3;
constexpr int kMostResampledPoints = 1024;

// A fraction is accepted here and cut off in FcnFzConvert, so 10.7 asks for 10 points. As both
// limits are whole numbers, the truncated count stays within them.
bool IsPointCountArg(const OPND& arg) {
    return IsCrispArg(arg) && arg.value >= kFewestResampledPoints && arg.value <= kMostResampledPoints;
}

// For a function of a fuzzy number and one plain argument of the given kind.
EvalResult Reshape(FunctionCall& call, ArgKind kind, FuzStatus (*reshape)(const FuzNum*, double, FuzNum**)) {
    // Takes has to pass before the arguments are read below, since it settles how many there are
    // and of which kind.
    if (!Takes(call, {IsFuzzyArg, kind})) return EvalResult::Refused;
    // The operation writes its number straight into the result, and GiveFuzzy gets only the
    // status.
    return GiveFuzzy(call, reshape(call.args[0].FzH, call.args[1].value, &call.result.FzH));
}

// The optional second argument may be a logical value or the number 0 or 1.
EvalResult CutAtZero(FunctionCall& call, FuzStatus (*cut)(const FuzNum*, FuzNum**, bool)) {
    if (!Takes(call, {IsFuzzyArg}, {IsBoolArg})) return EvalResult::Refused;
    return GiveFuzzy(call, cut(call.args[0].FzH, &call.result.FzH, IsFlagSet(call, 1)));
}

}  // namespace

EvalResult FcnFzSetCent(FunctionCall& call) {
    return Reshape(call, IsCrispArg, FuzSetCenter);
}

EvalResult FcnFzSetWidth(FunctionCall& call) {
    return Reshape(call, IsCrispArg, FuzSetWidth);
}

EvalResult FcnFzSetMaxB(FunctionCall& call) {
    return Reshape(call, IsBeliefArg, FuzSetScale);
}

EvalResult FcnFzClip(FunctionCall& call) {
    return Reshape(call, IsBeliefArg, FuzClip);
}

EvalResult FcnFzConvert(FunctionCall& call) {
    // Reshape wants a plain function pointer with a double, so this lambda adapts the integer
    // count. It must stay without captures, or it would no longer convert to such a pointer.
    return Reshape(call, IsPointCountArg, [](const FuzNum* A, double count, FuzNum** pC) {
        return FuzCnv(A, static_cast<int>(count), pC);
    });
}

EvalResult FcnFzPos(FunctionCall& call) {
    return CutAtZero(call, FuzClipPos);
}

EvalResult FcnFzNeg(FunctionCall& call) {
    return CutAtZero(call, FuzClipNeg);
}

EvalResult FcnFzPeak(FunctionCall& call) {
    if (!Takes(call, {IsFuzzyArg, IsBeliefArg}, {IsCrispArg})) return EvalResult::Refused;
    const OPND* scale = GivenArg(call, 2);
    // An omitted argument means no stretching. Any number but 0 turns it on, even 2, which
    // CutAtZero would refuse as its flag.
    const bool stretch = scale && scale->value != 0;
    return GiveFuzzy(call, FuzPeak(call.args[0].FzH, call.args[1].value, &call.result.FzH, stretch));
}

EvalResult FcnFzToCrisp(FunctionCall& call) {
    if (!Takes(call, {IsFuzzyArg, IsCrispArg, IsBeliefArg})) return EvalResult::Refused;
    // The belief is a fraction and FuzToCrisp takes a percentage, so 0.25 is passed as 25.
    const double target = call.args[1].value, percent = call.args[2].value * 100;
    return GiveFuzzy(call, FuzToCrisp(call.args[0].FzH, target, percent, &call.result.FzH));
}

EvalResult FcnFzNormalize(FunctionCall& call) {
    if (!Takes(call, {IsFuzzyArg})) return EvalResult::Refused;
    return GiveFuzzy(call, FuzNormalize(call.args[0].FzH, &call.result.FzH));
}
