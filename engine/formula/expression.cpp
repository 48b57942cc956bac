// Expressions: operands and operators are stacked until the expression ends, and then reduced level by level.
#include "engine/formula/evaluation.h"
#include "engine/formula/tokens.h"

namespace {

// The operator after an operand, once any percent signs have been applied to that operand.
std::optional<Operator> ParseOperator(Evaluation& scan, OPND& operand) {
    for (;;) {
        SkipSpace(scan.text);
        const std::optional<Operator> op = IsOperator(scan.text);
        if (op != Operator::Percent) return op;
        ApplyPercent(operand);
    }
}

void PushOperator(Evaluation& scan, Operator op) {
    if (scan.OpStk == kMaxPendingOperators) Fail(scan, EvalResult::Overflow);
    if (!scan.failure) scan.OpTOR[scan.OpStk++] = op;
}

// Gives up the expression that began at a slot, and frees its operands.
void FlushOpStk(Evaluation& scan, int StkSt) {
    for (int slot = StkSt; slot <= scan.OpStk; ++slot) FreeOperand(scan.OpAND[slot]);
    scan.OpStk = StkSt;
}

// Carries out the operators of one level, from the left, and closes the gaps that this leaves. Once one has
// failed it only frees the operands of the others.
void Reduce(Evaluation& scan, int StkSt, Precedence level) {
    int top = StkSt;
    for (int slot = StkSt; slot < scan.OpStk; ++slot) {
        const Operator op = scan.OpTOR[slot];
        OPND& right = scan.OpAND[slot + 1];
        if (PrecedenceOf(op) == level) {
            if (!scan.failure && !CalcOne(scan.OpAND[top], op, right, scan.sheet))
                Fail(scan, EvalResult::MathError);
            FreeOperand(right);
        } else {
            scan.OpTOR[top++] = op;
            if (top != slot + 1) TransferOperand(scan.OpAND[top], right);
        }
    }
    scan.OpStk = top;
}

Ending EndingOf(std::string_view text) {
    if (text.empty()) return Ending::EndOfText;
    if (text.front() == ',') return Ending::Comma;
    return text.front() == ')' ? Ending::Parenthesis : Ending::Unreadable;
}

Ending StackExpression(Evaluation& scan, bool rangeOk) {
    for (;;) {
        ScopedOperand operand;
        if (!ParseOperand(scan, operand, rangeOk)) return Ending::Unreadable;
        const std::optional<Operator> op = ParseOperator(scan, operand);
        TransferOperand(scan.OpAND[scan.OpStk], operand);
        if (!op) return EndingOf(scan.text);
        PushOperator(scan, *op);
    }
}

}  // namespace

Ending ParseFormula(Evaluation& scan, OPND& result, bool rangeOk) {
    scan.text.remove_prefix(1);
    const int StkSt = scan.OpStk;
    const Ending ending = StackExpression(scan, rangeOk);
    if (ending == Ending::Unreadable) Fail(scan, EvalResult::SyntaxError);
    if (scan.failure) {
        FlushOpStk(scan, StkSt);
        return ending;
    }

    for (const Precedence level : {Precedence::Power, Precedence::Product, Precedence::Rest}) {
        Reduce(scan, StkSt, level);
    }
    TransferOperand(result, scan.OpAND[StkSt]);
    return ending;
}
