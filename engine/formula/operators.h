// The operators of formulas: how they are written, how tightly they bind and what they compute.
#pragma once

#include <optional>
#include <string_view>

#include "engine/formula/operand.h"

enum class Operator : BYTE {
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Divide = 4,
    Power = 5,
    Percent = 6,  // follows its one operand
    UnaryMinus = 7,
    Equal = 8,
    Greater = 9,
    Less = 10,
    GreaterOrEqual = 11,
    LessOrEqual = 12,
    NotEqual = 13,
    Concatenate = 14,
    UnaryPlus = 15,
};

// Tightest first. Within a level operators are taken from the left; comparisons and "&" rank with "+".
enum class Precedence { Power, Product, Rest };

constexpr Precedence PrecedenceOf(Operator op) {
    if (op == Operator::Power) return Precedence::Power;
    return op == Operator::Multiply || op == Operator::Divide ? Precedence::Product : Precedence::Rest;
}

// Each takes the operator that it finds off the start of the text.
std::optional<Operator> IsOperator(std::string_view& text);
std::optional<Operator> IsUnaryOp(std::string_view& text);

// Puts the result into `left`; `right` may be changed too. An error on either side gives an error. False when
// the arithmetic fails or its result is not finite.
bool CalcOne(OPND& left, Operator op, OPND& right, const SHEET* sheet);

void ApplyPercent(OPND& operand);

// SyntaxError for an operand that is neither a number nor an error.
EvalResult ApplySign(Operator sign, OPND& operand);
