// A number that is crisp or fuzzy, so that one formula serves both.
#pragma once

#include <functional>

#include "engine/functions/function_call.h"

// Arithmetic stays in doubles until it meets a fuzzy operand. A failure carries on through every later
// operation, as a NaN does, and is answered once, by GiveQuantity.
class Quantity {
public:
    Quantity(double value) : value_(value) {}
    explicit Quantity(const OPND& number);
    Quantity(const Quantity& other) : Quantity(other.value_, other.fuzzy_.Get()) {}
    Quantity(Quantity&&) = default;
    Quantity& operator=(Quantity&&) = default;

    // The crisp value; not finite after a failure.
    double Value() const { return value_; }
    bool HasFailed() const;

    // How far from 0 the support reaches.
    double Reach() const;

    // With `map`, which must keep values in order, applied to every point.
    Quantity Mapped(const std::function<double(double)>& map) const;

    friend Quantity operator+(const Quantity& a, const Quantity& b);
    friend Quantity operator-(const Quantity& a, const Quantity& b);
    friend Quantity operator*(const Quantity& a, const Quantity& b);
    friend Quantity operator/(const Quantity& a, const Quantity& b);
    friend Quantity Power(const Quantity& base, const Quantity& exponent);
    friend Quantity Reciprocal(const Quantity& a);
    friend Quantity Exponential(const Quantity& a);
    friend Quantity Logarithm(const Quantity& a);

    friend EvalResult GiveQuantity(FunctionCall& call, Quantity quantity, bool asFuzzy);

private:
    using Unary = FuzStatus (*)(const FuzNum*, FuzNum**);
    using Binary = FuzStatus (*)(const FuzNum*, const FuzNum*, FuzNum**);

    Quantity(double value, const FuzNum* fuzzy);
    Quantity Apply(Unary operation) const;
    Quantity Apply(Binary operation, const Quantity& other) const;
    const FuzNum* FuzzyForm(ScopedFuzNum& scratch) const;
    void Settle(FuzStatus status);

    double value_;
    ScopedFuzNum fuzzy_;
};

// With `asFuzzy` even a crisp quantity is given in fuzzy form.
EvalResult GiveQuantity(FunctionCall& call, Quantity quantity, bool asFuzzy = false);
