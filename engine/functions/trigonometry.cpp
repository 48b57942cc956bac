// The trigonometric and hyperbolic worksheet functions, the square root and the conversion of angles.
#include "engine/functions/arguments.h"
#include "engine/functions/handlers.h"
#include "fuzzy/fuztrig.h"

namespace {

using FuzzyOperation = FuzStatus (*)(const FuzNum* A, FuzNum** pC);

// The switch has no default, which lets a compiler warn when a new TrigFcn is left out. Rad leaves
// the switch for the return below it, so that every path returns a function.
FuzzyOperation FuzzyOperationOf(TrigFcn function) {
    switch (function) {
        case TrigFcn::Sin: return FuzSin;
        case TrigFcn::Cos: return FuzCos;
        case TrigFcn::Tan: return FuzTan;
        case TrigFcn::ASin: return FuzASin;
        case TrigFcn::ACos: return FuzACos;
        case TrigFcn::ATan: return FuzATan;
        case TrigFcn::SinH: return FuzSinH;
        case TrigFcn::CosH: return FuzCosH;
        case TrigFcn::TanH: return FuzTanH;
        case TrigFcn::ASinH: return FuzASinH;
        case TrigFcn::ACosH: return FuzACosH;
        case TrigFcn::ATanH: return FuzATanH;
        case TrigFcn::Sqrt: return FuzSqrt;
        case TrigFcn::Deg: return FuzDeg;
        case TrigFcn::Rad: break;
    }
    return FuzRad;
}

}  // namespace

EvalResult FcnPi(FunctionCall& call) {
    return Takes(call, {}) ? GiveNumber(call, Pi()) : EvalResult::Refused;
}

EvalResult FcnTrig(FunctionCall& call) {
    if (!Takes(call, {IsNumberArg})) return EvalResult::Refused;
    const OPND& arg = call.args[0];
    // One handler serves all these functions, and the call's variant tells which one is meant.
    const auto function = static_cast<TrigFcn>(call.variant);
    // Both limits are tested, so a fuzzy argument is judged by its whole support and not by its
    // crisp value alone. This comes before either kind of calculation.
    if (!IsInTrigDomain(function, LowLimit(arg), HighLimit(arg))) return EvalResult::Refused;
    if (IsCrispArg(arg)) return GiveNumber(call, TrigValue(function, arg.value));
    return GiveFuzzy(call, FuzzyOperationOf(function)(arg.FzH, &call.result.FzH));
}
