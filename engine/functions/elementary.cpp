// Powers, logarithms, the reciprocal and the absolute value.
#include <cmath>
#include <cstdint>

#include "engine/functions/arguments.h"
#include "engine/functions/handlers.h"
#include "engine/functions/quantity.h"
#include "fuzzy/fuzshape.h"

namespace {

constexpr double kLargestExponent = 100;
// Smaller crisp operands end in MathError, which keeps 1/x and 1/log(base) from growing without
// bound.
constexpr double kSmallestOperand = 1e-5;  // of a crisp logarithm or reciprocal
constexpr double kDefaultBase = 10;

// A fuzzy number needs its whole support above 0, however close; a crisp one must reach the floor.
// So 1e-6 fails as a crisp number but passes as a low limit.
bool HasLogarithm(const OPND& arg) {
    return IsFuzzyArg(arg) ? LowLimit(arg) > 0 : arg.value >= kSmallestOperand;
}

// A fuzzy exponent never counts as whole, so a base that reaches below 0 cannot take one.
bool IsWholeExponent(const OPND& arg) {
    return IsCrispArg(arg) && arg.value == std::trunc(arg.value) && arg.value >= INT16_MIN &&
           arg.value <= INT16_MAX;
}

}  // namespace

EvalResult FcnExp(FunctionCall& call) {
    // The high limit stands for the whole support: a fuzzy number is refused once its top passes
    // 100, even when its crisp value is far lower.
    if (!Takes(call, {IsNumberArg}) || HighLimit(call.args[0]) > kLargestExponent) return EvalResult::Refused;
    return GiveQuantity(call, Exponential(Quantity(call.args[0])));
}

EvalResult FcnInv(FunctionCall& call) {
    if (!Takes(call, {IsNumberArg})) return EvalResult::Refused;
    const OPND& arg = call.args[0];
    // Only crisp operands are tested here; a fuzzy one whose support comes near 0 is left to
    // Reciprocal.
    if (IsCrispArg(arg) && std::abs(arg.value) < kSmallestOperand) return EvalResult::MathError;
    return GiveQuantity(call, Reciprocal(Quantity(arg)));
}

// Zero to a negative power fails in the arithmetic itself, also when the base's support merely holds it.
EvalResult FcnPow(FunctionCall& call) {
    if (!Takes(call, {IsNumberArg, IsNumberArg})) return EvalResult::Refused;
    const OPND &base = call.args[0], &exponent = call.args[1];
    // (-2)^3 goes on, but (-8)^0.5 has no real value. A fuzzy base counts as negative as soon as
    // its low limit is.
    if (LowLimit(base) < 0 && !IsWholeExponent(exponent)) return EvalResult::MathError;
    return GiveQuantity(call, Power(Quantity(base), Quantity(exponent)));
}

EvalResult FcnLn(FunctionCall& call) {
    if (!Takes(call, {IsNumberArg})) return EvalResult::Refused;
    if (!HasLogarithm(call.args[0])) return EvalResult::MathError;
    return GiveQuantity(call, Logarithm(Quantity(call.args[0])));
}

EvalResult FcnLog(FunctionCall& call) {
    const bool fits =
        call.variant == kBaseTen ? Takes(call, {IsNumberArg}) : Takes(call, {IsNumberArg}, {IsCrispArg});
    if (!fits) return EvalResult::Refused;
    const double base = call.args.size() > 1 ? call.args[1].value : kDefaultBase;
    // Base 1 has logarithm 0, by which the last line would divide.
    if (base < kSmallestOperand || std::abs(base - 1) < kSmallestOperand || !HasLogarithm(call.args[0])) {
        return EvalResult::MathError;
    }
    // Change of base: log(8, 2) is 2.079 * (1 / 0.693) = 3. A base below 1 gives a negative
    // factor, which reverses the order of a fuzzy number's points.
    return GiveQuantity(call, Logarithm(Quantity(call.args[0])) * (1 / std::log(base)));
}

EvalResult FcnAbs(FunctionCall& call) {
    if (!Takes(call, {IsNumberArg})) return EvalResult::Refused;
    const OPND& arg = call.args[0];
    if (IsCrispArg(arg)) return GiveNumber(call, std::abs(arg.value));
    return GiveFuzzy(call, FuzAbs(arg.FzH, &call.result.FzH, false));
}
