#include "engine/formula/operators.h"

#include <cmath>
#include <string>

#include "engine/codec/cell_codec.h"
#include "engine/formula/compare.h"
#include "fuzzy/fuzmath.h"
#include "fuzzy/gmem.h"
#include "platform/text.h"

namespace {

constexpr double kSmallestDivisor = 1e-10;
constexpr double kOnePercent = 0.01;

struct Spelling {
    std::string_view text;
    Operator op;
};

// A spelling comes before any that it begins with.
constexpr Spelling kOperators[] = {
    {"+", Operator::Add},          {"-", Operator::Subtract},        {"*", Operator::Multiply},
    {"/", Operator::Divide},       {"^", Operator::Power},           {"%", Operator::Percent},
    {"=", Operator::Equal},        {">=", Operator::GreaterOrEqual}, {">", Operator::Greater},
    {"<=", Operator::LessOrEqual}, {"<>", Operator::NotEqual},       {"<", Operator::Less},
    {"&", Operator::Concatenate},
};
constexpr Spelling kSigns[] = {{"-", Operator::UnaryMinus}, {"+", Operator::UnaryPlus}};

std::optional<Operator> TakeOperator(std::string_view& text, std::span<const Spelling> spellings) {
    if (text.empty()) return std::nullopt;
    for (const Spelling& spelling : spellings) {
        if (text.front() != spelling.text.front() || !text.starts_with(spelling.text)) continue;
        text.remove_prefix(spelling.text.size());
        return spelling.op;
    }
    return std::nullopt;
}

bool IsComparison(Operator op) {
    return op >= Operator::Equal && op <= Operator::NotEqual;
}

// Beside a number, a text counts as its value, which is 0.
bool IsCrisp(const OPND& operand) {
    return operand.type == OpndType::Number || operand.type == OpndType::Text;
}

// An operand that is neither crisp nor fuzzy stays without a fuzzy number, which the library then refuses.
bool Fuzzify(OPND& operand) {
    return !IsCrisp(operand) || !Failed(Fuz1Pt(operand.value, &operand.FzH));
}

bool HoldsExactly(double x, Operator comparison, double y) {
    switch (comparison) {
        case Operator::Equal: return x == y;
        case Operator::NotEqual: return x != y;
        case Operator::Greater: return x > y;
        case Operator::GreaterOrEqual: return x >= y;
        case Operator::Less: return x < y;
        default: return x <= y;
    }
}

bool HoldsForCrisp(double x, Operator comparison, double y, const SHEET* sheet) {
    if (comparison == Operator::Equal) return CrispEqual(x, y, sheet);
    if (comparison == Operator::NotEqual) return !CrispEqual(x, y, sheet);
    return HoldsExactly(x, comparison, y);
}

bool HoldsForFuzzy(const OPND& left, Operator comparison, const OPND& right, const SHEET* sheet) {
    switch (comparison) {
        case Operator::Greater:
        case Operator::GreaterOrEqual:
            return FuzzyGreater(left.FzH, left.value, right.FzH, right.value, sheet,
                                comparison == Operator::GreaterOrEqual);
        case Operator::Less:
        case Operator::LessOrEqual:
            return FuzzyLess(left.FzH, left.value, right.FzH, right.value, sheet,
                             comparison == Operator::LessOrEqual);
        default:
            if (!sheet->Prefs || sheet->Prefs->eq_is == EqualRule::Centroids) {
                return HoldsForCrisp(left.value, comparison, right.value, sheet);
            }
            return FuzzyEqual(left.FzH, right.FzH, sheet) == (comparison == Operator::Equal);
    }
}

void Concatenate(OPND& left, const OPND& right) {
    const std::string joined = std::string(TextOf(left.TxH)).append(TextOf(right.TxH));
    char* text = joined.size() <= kMaxCellText ? ChkCopyText(joined, "CalcOne \t TxH") : nullptr;
    if (!text) return SetError(left);
    ChkFree(std::exchange(left.TxH, text), "CalcOne \t TxH");
}

// Arithmetic on two texts leaves the left one.
void CalcTexts(OPND& left, Operator op, const OPND& right) {
    if (op == Operator::Concatenate) {
        Concatenate(left, right);
    } else if (IsComparison(op)) {
        SetLogical(left, HoldsExactly(CompareNoCase(TextOf(left.TxH), TextOf(right.TxH)), op, 0));
    }
}

bool CalcCrisp(OPND& left, Operator op, double y, const SHEET* sheet) {
    const double x = left.value;
    switch (op) {
        case Operator::Add: SetNumber(left, x + y); break;
        case Operator::Subtract: SetNumber(left, x - y); break;
        case Operator::Multiply: SetNumber(left, x * y); break;
        case Operator::Divide:
            if (std::fabs(y) < kSmallestDivisor) return false;
            SetNumber(left, x / y);
            break;
        case Operator::Power:
            x < 0 && y != std::trunc(y) ? SetError(left) : SetNumber(left, std::pow(x, y));
            break;
        default: SetLogical(left, HoldsForCrisp(x, op, y, sheet));
    }
    return std::isfinite(left.value);
}

FuzStatus FuzzyArithmetic(FuzNum*& left, Operator op, FuzNum*& right) {
    switch (op) {
        case Operator::Add: return FuzAdd(left, right, &left);
        case Operator::Subtract: return FuzSub(left, right, &left);
        case Operator::Multiply: return FuzMul(left, right, &left);
        case Operator::Power: return FuzPow(left, right, &left);
        default: {
            const FuzStatus inverted = FuzInv(right, &right);
            return Failed(inverted) ? inverted : FuzMul(left, right, &left);
        }
    }
}

bool CalcFuzzy(OPND& left, Operator op, OPND& right, const SHEET* sheet) {
    if (!Fuzzify(left) || !Fuzzify(right)) return false;
    if (IsComparison(op)) {
        SetLogical(left, HoldsForFuzzy(left, op, right, sheet));
        return true;
    }
    if (Failed(FuzzyArithmetic(left.FzH, op, right.FzH))) return false;
    MarkFuzzy(left);
    return std::isfinite(left.value);
}

}  // namespace

std::optional<Operator> IsOperator(std::string_view& text) {
    return TakeOperator(text, kOperators);
}

std::optional<Operator> IsUnaryOp(std::string_view& text) {
    return TakeOperator(text, kSigns);
}

bool CalcOne(OPND& left, Operator op, OPND& right, const SHEET* sheet) {
    if (left.type == OpndType::Error || right.type == OpndType::Error) {
        SetError(left);
    } else if (left.type == OpndType::Text && right.type == OpndType::Text) {
        CalcTexts(left, op, right);
    } else if (op != Operator::Concatenate) {  // which leaves anything but two texts as the left one
        const bool crisp = IsCrisp(left) && IsCrisp(right);
        return crisp ? CalcCrisp(left, op, right.value, sheet) : CalcFuzzy(left, op, right, sheet);
    }
    return true;
}

void ApplyPercent(OPND& operand) {
    operand.value *= kOnePercent;
    if (!IsValidFuzNum(operand.FzH)) return;
    for (MShipPt& point : std::span(operand.FzH->MV, operand.FzH->nPts)) point.Value *= kOnePercent;
    UpdateLimits(operand.FzH);
}

EvalResult ApplySign(Operator sign, OPND& operand) {
    const bool minus = sign == Operator::UnaryMinus;
    switch (operand.type) {
        case OpndType::Error: break;
        case OpndType::Number:
            if (minus) operand.value = -operand.value;
            break;
        case OpndType::Fuzzy:
            if (minus && Failed(FuzNeg(operand.FzH, &operand.FzH))) return EvalResult::MathError;
            MarkFuzzy(operand);
            break;
        default: return EvalResult::SyntaxError;
    }
    return EvalResult::Success;
}
