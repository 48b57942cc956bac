/*
 * Handlers use these functions in stages: they check the kinds of their arguments, then read
 * limits or walk the numbers, and finally store an answer in the call's result. An error value
 * counts as a successful answer, because it is what the cell is to show, whereas a math error or a
 * refusal is passed back as a code. The walk over numbers returns nothing while all goes well, so
 * a handler must return any code it does get before it delivers its own result.
 */
#include "engine/functions/arguments.h"

#include <cmath>

namespace {

bool AreOfKinds(std::span<const OPND> args, ArgKinds kinds) {
    // The shorter list sets the end, so absent optional arguments pass and surplus ones go
    // unchecked. Limits on the count are left to the callers.
    for (size_t i = 0; i < args.size() && i < kinds.size(); ++i) {
        if (!kinds.begin()[i](args[i])) return false;
    }
    return true;
}

// Text, empty and logical operands fall through without a visit, so they neither count nor fail.
std::optional<EvalResult> VisitOne(FunctionCall& call, OPND& operand,
                                   const std::function<bool(OPND&)>& visit) {
    if (operand.type == OpndType::Error) return GiveError(call);
    // A fuzzy number is validated before the visitor can compute with it.
    if (IsFuzzyArg(operand) && !IsValidFuzNum(operand.FzH)) return EvalResult::MathError;
    if (IsNumberArg(operand) && !visit(operand)) return EvalResult::MathError;
    return std::nullopt;
}

std::optional<EvalResult> VisitRange(FunctionCall& call, const OPND& range,
                                     const std::function<bool(OPND&)>& visit) {
    // Both bounds are inclusive, and a rectangle with bottom above top or right before left visits
    // nothing.
    const RECT cells = UsedCellsOf(call.sheet, range);
    // One operand is refilled for each cell, so a visitor must not keep a pointer to it.
    ScopedOperand cell;
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int col = cells.left; col <= cells.right; ++col) {
            CellToOpnd(call.sheet, row, col, cell);
            if (const auto answer = VisitOne(call, cell, visit)) return answer;
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsCrispArg(const OPND& arg) {
    return arg.type == OpndType::Number;
}

bool IsFuzzyArg(const OPND& arg) {
    return arg.type == OpndType::Fuzzy;
}

bool IsNumberArg(const OPND& arg) {
    return IsCrispArg(arg) || IsFuzzyArg(arg);
}

bool IsBeliefArg(const OPND& arg) {
    // A NaN fails both comparisons and so is no belief.
    return IsCrispArg(arg) && arg.value >= 0 && arg.value <= 1;
}

bool IsRangeArg(const OPND& arg) {
    return arg.type == OpndType::Range;
}

bool IsTextArg(const OPND& arg) {
    return arg.type == OpndType::Text;
}

bool IsFlagArg(const OPND& arg) {
    return IsCrispArg(arg) || arg.type == OpndType::Logical;
}

bool IsOmittedArg(const OPND& arg) {
    return arg.type == OpndType::Omitted;
}

bool Takes(const FunctionCall& call, ArgKinds required, ArgKinds optional) {
    return call.args.size() <= required.size() + optional.size() && TakesAtLeast(call, required, optional);
}

bool TakesAtLeast(const FunctionCall& call, ArgKinds required, ArgKinds optional) {
    // The count must be tested first: taking the subspan is undefined when there are fewer
    // arguments than required ones.
    return call.args.size() >= required.size() && AreOfKinds(call.args, required) &&
           AreOfKinds(call.args.subspan(required.size()), optional);
}

const OPND* GivenArg(const FunctionCall& call, size_t index) {
    return index < call.args.size() && !IsOmittedArg(call.args[index]) ? &call.args[index] : nullptr;
}

bool IsFlagSet(const FunctionCall& call, size_t index) {
    const OPND* flag = GivenArg(call, index);
    // The fraction is dropped, so 0.5 is false while 1 and -1.5 are true. A logical is read
    // through the same `value`.
    return flag && std::trunc(flag->value) != 0;
}

double LowLimit(const OPND& arg) {
    return IsFuzzyArg(arg) ? arg.FzH->LimLow : arg.value;
}

double HighLimit(const OPND& arg) {
    return IsFuzzyArg(arg) ? arg.FzH->LimHigh : arg.value;
}

const FuzNum* FuzzyForm(OPND& arg) {
    // The fuzzy form of a crisp number is stored in the operand itself, whose type stays Number,
    // so later kind checks still see it as crisp.
    return IsFuzzyArg(arg) || !Failed(Fuz1Pt(arg.value, &arg.FzH)) ? arg.FzH : nullptr;
}

std::optional<EvalResult> VisitNumbers(FunctionCall& call, std::span<OPND> args,
                                       const std::function<bool(OPND&)>& visit) {
    for (OPND& arg : args) {
        const auto answer = IsRangeArg(arg) ? VisitRange(call, arg, visit) : VisitOne(call, arg, visit);
        if (answer) return answer;
    }
    return std::nullopt;
}

EvalResult GiveNumber(FunctionCall& call, double value) {
    SetNumber(call.result, value + 0.0);  // the sum turns a negative zero into 0
    return EvalResult::Success;
}

EvalResult GiveError(FunctionCall& call) {
    SetError(call.result);
    return EvalResult::Success;
}

EvalResult GiveFuzzy(FunctionCall& call, FuzStatus status) {
    if (Failed(status)) return EvalResult::MathError;
    // The type changes only after the operation succeeded, so a failure does not label the result
    // as fuzzy.
    MarkFuzzy(call.result);
    return EvalResult::Success;
}

EvalResult GiveTriangle(FunctionCall& call, double low, double peak, double high, EvalResult noMemory) {
    // Each point is a belief and then a value: limits 1 and 4 with peak 2 give belief 0 at 1,
    // belief 1 at 2 and belief 0 at 4.
    const MShipPt points[] = {{0, low}, {1, peak}, {0, high}};
    const FuzStatus status = SetFuzPoints(points, &call.result.FzH);
    return Failed(status) ? noMemory : GiveFuzzy(call, status);
}
