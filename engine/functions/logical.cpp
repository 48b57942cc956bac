/*
 * Answers if, not, and, or and index from the operands in the call. The functions and and or share
 * one pass, which gathers flags in a Tally over the arguments and the cells of ranges, and each
 * reads its answer from those flags. A handler returns Refused for arguments that it does not
 * take, whereas an error met by and or or becomes an error result returned with Success.
 */
#include "engine/functions/logical.h"

#include <cmath>

#include "engine/store.h"

namespace {

bool IsLogicalArg(const OPND& arg) {
    return arg.type == OpndType::Logical;
}

// What and() or or() has met so far.
struct Tally {
    bool anyTrue = false, anyFalse = false, anyError = false;

    // Numbers, text and empty cells set no flag, so and(TRUE, 5) is TRUE.
    void Count(const OPND& operand) {
        if (operand.type == OpndType::Error) anyError = true;
        if (IsLogicalArg(operand)) (operand.value != 0 ? anyTrue : anyFalse) = true;
    }
};

// Stops after the argument that holds a `decisive` value; a range is always read to its end.
Tally TallyArguments(const FunctionCall& call, bool decisive) {
    Tally tally;
    ScopedOperand value;
    for (const OPND& arg : call.args) {
        tally.Count(arg);
        if (arg.type == OpndType::Range) {
            ForEachCell(call.sheet, UsedCellsOf(call.sheet, arg), [&](const CELL*, int row, int col) {
                CellToOpnd(call.sheet, row, col, value);
                tally.Count(value);
            });
        }
        // An error ends the scan too. or(TRUE, x) does not look at x, even if x is an error, but
        // an error in the same range as a TRUE still wins.
        if (tally.anyError || (decisive ? tally.anyTrue : tally.anyFalse)) break;
    }
    return tally;
}

// The row (column) that a number counted from 1 picks between `first` and `last`.
std::optional<int> Pick(const OPND& index, int first, int last) {
    // An index of 2.9 into rows 4 to 6 truncates to 2, which is offset 1 and row 5. The negated
    // test below also rejects NaN, and it comes before the cast so that a huge index cannot
    // overflow the int.
    const double offset = std::trunc(index.value) - 1;
    if (index.type != OpndType::Number || !(offset >= 0 && offset <= last - first)) return std::nullopt;
    return first + static_cast<int>(offset);
}

}  // namespace

// Looser than IsLogicalArg, which if and not use: they refuse a condition of 1.
bool IsBoolArg(const OPND& arg) {
    return IsLogicalArg(arg) || (arg.type == OpndType::Number && (arg.value == 0 || arg.value == 1));
}

EvalResult FcnIf(FunctionCall& call) {
    if (call.args.size() != 3 || !IsLogicalArg(call.args[0])) return EvalResult::Refused;
    const OPND& branch = call.args[call.args[0].value != 0 ? 1 : 2];
    return CopyOperand(call.result, branch) ? EvalResult::Success : EvalResult::Refused;
}

EvalResult FcnNot(FunctionCall& call) {
    if (call.args.size() != 1 || !IsLogicalArg(call.args[0])) return EvalResult::Refused;
    SetLogical(call.result, call.args[0].value == 0);
    return EvalResult::Success;
}

EvalResult FcnAnd(FunctionCall& call) {
    const Tally tally = TallyArguments(call, false);
    // When no logical value was met, anyTrue is still false and the answer is FALSE.
    tally.anyError ? SetError(call.result) : SetLogical(call.result, tally.anyTrue && !tally.anyFalse);
    return EvalResult::Success;
}

EvalResult FcnOr(FunctionCall& call) {
    const Tally tally = TallyArguments(call, true);
    tally.anyError ? SetError(call.result) : SetLogical(call.result, tally.anyTrue);
    return EvalResult::Success;
}

EvalResult FcnINDEX(FunctionCall& call) {
    if (call.args.size() < 3 || call.args[0].type != OpndType::Range) return EvalResult::Refused;
    const OPND& table = call.args[0];
    const std::optional<int> row = Pick(call.args[1], table.r1, table.r2);
    const std::optional<int> col = Pick(call.args[2], table.c1, table.c2);
    if (!row || !col) return EvalResult::Refused;
    CellToOpnd(call.sheet, *row, *col, call.result);

    // Registering the formula gives that cell an empty record, and the next evaluation must not differ.
    if (call.result.type == OpndType::Empty) call.result.type = OpndType::Text;
    return EvalResult::Success;
}
