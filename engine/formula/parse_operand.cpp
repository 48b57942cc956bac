// Telling what kind of operand comes next. The first kind that fits wins, so their order is part of the
// syntax.
#include "engine/codec/cell_codec.h"
#include "engine/formula/evaluation.h"
#include "engine/formula/tokens.h"
#include "fuzzy/gmem.h"

namespace {

// A "," ends a parenthesis as well as a ")" does, and so does the end of the text.
bool ParseParenthesis(Evaluation& scan, OPND& operand) {
    const Ending ending = ParseFormula(scan, operand, false);
    if (ending == Ending::Comma || ending == Ending::Parenthesis) scan.text.remove_prefix(1);
    return ending != Ending::Unreadable;
}

bool ParseLiteral(Evaluation& scan, OPND& operand) {
    if (scan.text.starts_with('"')) {
        const std::optional<std::string> text = IsString(scan.text);
        if (!text) return false;
        operand.TxH =
            text->size() <= kMaxCellText ? ChkCopyText(*text, "ParseOperand \t Opnd->TxH") : nullptr;
        operand.type = operand.TxH ? OpndType::Text : OpndType::Error;
    } else if (const std::optional<double> number = IsNumber(scan.text)) {
        SetNumber(operand, *number);
    } else if (const std::optional<bool> truth = IsLogical(scan.text)) {
        SetLogical(operand, *truth);
    } else {
        return false;
    }
    return true;
}

// A sign before a text is a syntax error, but one that depends on values, so the scan goes on.
bool ParseUnaryOp(Evaluation& scan, Operator sign, OPND& operand) {
    if (!ParseOperand(scan, operand, false)) return false;
    if (scan.failure) return true;
    if (const EvalResult code = ApplySign(sign, operand); code != EvalResult::Success) Fail(scan, code);
    return true;
}

// A rewritten formula loses the blanks before its operands. Those before a "," or ")" stay, since without
// them an argument that is refused would become one that is omitted.
void SkipLeadingSpace(Evaluation& scan) {
    const char* start = scan.text.data();
    SkipSpace(scan.text);
    const bool atOperand = !scan.text.empty() && scan.text.front() != ',' && scan.text.front() != ')';
    if (atOperand && scan.text.data() != start) Rewrite(scan, start, "");
}

// Too deep to descend any further, the scan still meets every reference by going from word to word.
void SkimReferences(Evaluation& scan) {
    constexpr std::string_view kPunctuation = "(),";
    for (SkipSpace(scan.text); !scan.text.empty(); SkipSpace(scan.text)) {
        ScopedOperand unused;
        if (kPunctuation.find(scan.text.front()) != std::string_view::npos) {
            scan.text.remove_prefix(1);
        } else if (!IsOperator(scan.text) && !ParseRange(scan, unused) && !ParseCellReference(scan, unused) &&
                   !ParseLiteral(scan, unused) && !ParseName(scan, unused) && !IsFunction(scan.text) &&
                   !ParseExternalReference(scan, unused) && !IsRefErr(scan.text)) {
            return;
        }
    }
}

}  // namespace

bool ParseOperand(Evaluation& scan, OPND& operand, bool rangeOk) {
    if (scan.nesting > kMaxNesting) {
        FailAs(scan, CellType::Overflow);
        SkimReferences(scan);
        return false;
    }
    const ScopedValue deeper(scan.nesting, scan.nesting + 1);

    SkipLeadingSpace(scan);
    if (scan.text.empty() || scan.text.front() == ')' || scan.text.front() == ',') {
        Fail(scan, EvalResult::NothingToRead);
        return false;
    }
    if (scan.text.front() == '(') return ParseParenthesis(scan, operand);
    if (rangeOk && ParseRange(scan, operand)) return true;
    if (ParseCellReference(scan, operand) || ParseLiteral(scan, operand)) return true;
    if (const std::optional<Operator> sign = IsUnaryOp(scan.text)) return ParseUnaryOp(scan, *sign, operand);
    if (ParseName(scan, operand)) return true;
    if (const WorksheetFunction* function = IsFunction(scan.text))
        return ParseFunction(scan, *function, operand);
    if (ParseExternalReference(scan, operand)) return true;
    if (IsRefErr(scan.text)) {
        FailAs(scan, CellType::RefError);
        return true;
    }
    Fail(scan, EvalResult::SyntaxError);
    return false;
}
