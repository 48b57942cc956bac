/*
 * Turns operands into triples of low, peak and high, and turns a computed triple back into the
 * call's result. A crisp number has the same value three times and is marked as not fuzzy, so
 * formulas need no separate path for it.
 */
#include "engine/functions/corners.h"

#include "engine/functions/arguments.h"
#include "engine/functions/effective_peak.h"

double GetOpndLim(const OPND& operand, Corner corner) {
    if (!IsFuzzyArg(operand)) return operand.value;
    if (corner == kPeakCorner) return FzToTriangle(operand.FzH);
    return corner == kLowCorner ? LowLimit(operand) : HighLimit(operand);
}

Corners CornersOf(const OPND& operand) {
    return {GetOpndLim(operand, kLowCorner), GetOpndLim(operand, kPeakCorner),
            GetOpndLim(operand, kHighCorner), IsFuzzyArg(operand)};
}

Corners CornersOf(const FunctionCall& call, size_t index, double absent) {
    const OPND* arg = GivenArg(call, index);
    return arg ? CornersOf(*arg) : Corners{absent, absent, absent, false};
}

bool Reaches(const Corners& number, double value) {
    // Both limits count as reached. A crisp number gets a small tolerance instead, as rounding may
    // leave it just beside a pole.
    if (number.fuzzy) return number.low <= value && value <= number.high;
    return std::abs(number.peak - value) < kRateEpsilon;
}

EvalResult GiveCorners(FunctionCall& call, const Corners& outcome, EvalResult noMemory) {
    // Testing the peak is enough, since OverCorners makes it NaN when any combination fails.
    if (!std::isfinite(outcome.peak)) return EvalResult::MathError;
    if (!outcome.fuzzy) return GiveNumber(call, outcome.peak);
    return GiveTriangle(call, outcome.low, outcome.peak, outcome.high, noMemory);
}
