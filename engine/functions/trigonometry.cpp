// The trigonometric and hyperbolic worksheet functions, the square root and the conversion of angles.
#include "engine/functions/arguments.h"
#include "engine/functions/handlers.h"
#include "fuzzy/fuztrig.h"

EvalResult FcnPi(FunctionCall& call) {
    return Takes(call, {}) ? GiveNumber(call, Pi()) : EvalResult::Refused;
}

EvalResult FcnTrig(FunctionCall& call) {
    if (!Takes(call, {IsNumberArg})) return EvalResult::Refused;
    const OPND& arg = call.args[0];
    const auto function = static_cast<TrigFcn>(call.variant);
    if (!IsInTrigDomain(function, LowLimit(arg), HighLimit(arg))) return EvalResult::Refused;
    if (IsCrispArg(arg)) return GiveNumber(call, TrigValue(function, arg.value));
    return GiveFuzzy(call, FuzTrig(arg.FzH, &call.result.FzH, function));
}
