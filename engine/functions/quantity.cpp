/*
 * Does arithmetic in plain doubles while the operands are crisp, and through the fuzzy operations
 * once one of them is fuzzy. Apply runs such an operation and Settle turns its status into the new
 * state: `value_` becomes the crisp value of `fuzzy_`, or NaN with no fuzzy number after a
 * failure. GiveQuantity ends the chain, answering a failure with MathError and handing over
 * anything else as the result.
 */
#include "engine/functions/quantity.h"

#include <cmath>

#include "engine/functions/arguments.h"
#include "fuzzy/fuzmath.h"
#include "fuzzy/fuzstats.h"

Quantity::Quantity(const OPND& number) : Quantity(number.value, IsFuzzyArg(number) ? number.FzH : nullptr) {}

// Takes a copy of its own. Settle then replaces `value` by the copy's crisp value, or by NaN if
// the copying failed.
Quantity::Quantity(double value, const FuzNum* fuzzy) : value_(value) {
    if (fuzzy) Settle(FuzMov(fuzzy, fuzzy_.Place()));
}

bool Quantity::HasFailed() const {
    // Infinity counts as well, so 1 / 0 and an overflow are failures.
    return !std::isfinite(value_);
}

double Quantity::Reach() const {
    return fuzzy_ ? std::fmax(-fuzzy_->LimLow, fuzzy_->LimHigh) : std::fabs(value_);
}

// Follows an operation that put its result into `fuzzy_`.
void Quantity::Settle(FuzStatus status) {
    value_ = Failed(status) ? NAN : Crisp(fuzzy_.Get());
    if (HasFailed()) fuzzy_ = ScopedFuzNum();
}

// The result may point into `scratch`, which must therefore outlive its use. Null for a failed
// quantity.
const FuzNum* Quantity::FuzzyForm(ScopedFuzNum& scratch) const {
    if (fuzzy_) return fuzzy_.Get();
    return HasFailed() || Failed(Fuz1Pt(value_, scratch.Place())) ? nullptr : scratch.Get();
}

// Needs a fuzzy operand: unlike the binary form, it makes none out of a crisp value.
Quantity Quantity::Apply(Unary operation) const {
    Quantity result = 0;
    result.Settle(operation(fuzzy_.Get(), result.fuzzy_.Place()));
    return result;
}

Quantity Quantity::Apply(Binary operation, const Quantity& other) const {
    ScopedFuzNum left, right;
    Quantity result = 0;
    result.Settle(operation(FuzzyForm(left), other.FuzzyForm(right), result.fuzzy_.Place()));
    return result;
}

Quantity Quantity::Mapped(const std::function<double(double)>& map) const {
    if (!fuzzy_) return HasFailed() ? value_ : map(value_);
    Quantity result = *this;
    if (result.HasFailed()) return result;
    for (MShipPt& point : std::span(result.fuzzy_->MV, result.fuzzy_->nPts)) point.Value = map(point.Value);
    UpdateLimits(result.fuzzy_.Get());
    // Until this call `value_` is still the crisp value of the old points.
    result.Settle(FuzStatus::Ok);
    return result;
}

Quantity operator+(const Quantity& a, const Quantity& b) {
    return a.fuzzy_ || b.fuzzy_ ? a.Apply(FuzAdd, b) : a.value_ + b.value_;
}

Quantity operator-(const Quantity& a, const Quantity& b) {
    return a.fuzzy_ || b.fuzzy_ ? a.Apply(FuzSub, b) : a.value_ - b.value_;
}

Quantity operator*(const Quantity& a, const Quantity& b) {
    return a.fuzzy_ || b.fuzzy_ ? a.Apply(FuzMul, b) : a.value_ * b.value_;
}

Quantity operator/(const Quantity& a, const Quantity& b) {
    // Without the check on `b`, 1 / (1 / 0) would be 1 / infinity = 0, and the failure would be
    // lost.
    return a.fuzzy_ || b.fuzzy_ || b.HasFailed() ? a * Reciprocal(b) : a.value_ / b.value_;
}

Quantity Reciprocal(const Quantity& a) {
    if (a.HasFailed()) return NAN;
    return a.fuzzy_ ? a.Apply(FuzInv) : 1 / a.value_;
}

Quantity Power(const Quantity& base, const Quantity& exponent) {
    // std::pow(1, NaN) and std::pow(NaN, 0) are both 1, so a failure must be caught beforehand.
    if (base.HasFailed() || exponent.HasFailed()) return NAN;
    if (base.fuzzy_ || exponent.fuzzy_) return base.Apply(FuzPow, exponent);
    return std::pow(base.value_, exponent.value_);
}

Quantity Exponential(const Quantity& a) {
    if (a.HasFailed()) return NAN;
    return a.fuzzy_ ? a.Apply(FuzExp) : std::exp(a.value_);
}

Quantity Logarithm(const Quantity& a) {
    // Needs no check for failure, since the logarithm of NaN or of either infinity is not finite.
    return a.fuzzy_ ? a.Apply(FuzLog) : std::log(a.value_);
}

EvalResult GiveQuantity(FunctionCall& call, Quantity quantity, bool asFuzzy) {
    if (quantity.HasFailed()) return EvalResult::MathError;
    if (quantity.fuzzy_) {
        quantity.fuzzy_.MoveTo(&call.result.FzH);
        return GiveFuzzy(call, FuzStatus::Ok);
    }
    if (asFuzzy) return GiveFuzzy(call, Fuz1Pt(quantity.value_, &call.result.FzH));
    return GiveNumber(call, quantity.value_);
}
