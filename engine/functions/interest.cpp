// The conversions between a nominal and an effective annual rate.
#include "engine/functions/arguments.h"
#include "engine/functions/handlers.h"
#include "engine/functions/quantity.h"

namespace {

// The count need not be whole: 12.5 is accepted and used as it is.
bool IsPeriodsPerYearArg(const OPND& arg) {
    return IsCrispArg(arg) && arg.value >= 1;
}

}  // namespace

EvalResult FcnEFFECT(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsNumberArg, IsPeriodsPerYearArg})) return EvalResult::Refused;
    const double ppy = call.args[1].value;
    // Compounds the rate of one period: 0.12 over 12 periods gives 1.01^12 - 1, about 0.1268.
    return GiveQuantity(call, Power(Quantity(call.args[0]) / ppy + 1, ppy) - 1);
}

EvalResult FcnNOMINAL(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsNumberArg, IsPeriodsPerYearArg})) return EvalResult::Refused;
    const double ppy = call.args[1].value;
    // Undoes FcnEFFECT, taking the root through the logarithm: 0.1268 with 12 periods gives back
    // about 0.12.
    return GiveQuantity(call, (Exponential(Logarithm(Quantity(call.args[0]) + 1) / ppy) - 1) * ppy);
}
