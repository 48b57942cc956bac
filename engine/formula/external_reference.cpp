// Operands that refer to the data of another document or program.
#include "engine/formula/evaluation.h"
#include "engine/formula/tokens.h"
#include "fuzzy/gmem.h"
#include "platform/text.h"

bool FixLinks = false;
const tagFIXLINK* fixXLink = nullptr;

namespace {

bool IsToBeFixed(const ExtRefNames& names) {
    // A reference without an item never matches, and otherwise all three names must agree,
    // whatever their case.
    return FixLinks && fixXLink && !names.item.empty() && EqualsNoCase(names.service, fixXLink->oldS) &&
           EqualsNoCase(names.topic, fixXLink->oldT) && EqualsNoCase(names.item, fixXLink->oldI);
}

// Takes over the value's text and fuzzy number.
void TakeValue(ExtValue& value, OPND& operand) {
    operand.value = value.val;
    switch (value.type) {
        case CellType::Text:
        case CellType::FormulaText:
            operand.type = OpndType::Text;
            // The operand comes in empty, so the swap leaves null in `value` and the text has one
            // owner.
            std::swap(operand.TxH, value.text);
            break;
        case CellType::Fuzzy:
        case CellType::FormulaFuzzy:
            // An invalid fuzzy number stays in `value`, to be freed below, and the operand becomes
            // a plain number with the crisp value.
            if (IsValidFuzNum(value.fzval)) std::swap(operand.FzH, value.fzval);
            operand.type = operand.FzH ? OpndType::Fuzzy : OpndType::Number;
            break;
        case CellType::Number:
        case CellType::FormulaNumber: operand.type = OpndType::Number; break;
        default: break;
    }
    // Frees whatever the operand did not take over.
    ChkFree(value.text, "ParseOperand \t text");
    KillFuzNum(value.fzval);
}

void FetchValue(Evaluation& scan, const ExtRefNames& names, const std::string& asWritten, OPND& operand) {
    // Set before the value is fetched, so that DoFormula marks the cell's links even when the
    // fetch fails.
    scan.ExtRef = true;
    std::optional<ExtValue> value = GetExtValue(scan.hwnd, names, scan.row, scan.col);
    if (!value) return Fail(scan, EvalResult::NotAvailable);

    if (value->r1 != value->r2 || value->c1 != value->c2) {
        // A formula has room for one block, so a later one replaces an earlier one.
        scan.ExtRange = ExternalBlock{asWritten, value->r1, value->c1, value->r2, value->c2};
    }
    if (!value->linked) scan.ExtLink = false;
    TakeValue(*value, operand);
}

}  // namespace

bool ParseExternalReference(Evaluation& scan, OPND& operand) {
    // IsExtRef moves the text past the reference it reads, so the start has to be kept first.
    const char* start = scan.text.data();
    std::optional<ExtRefNames> names = IsExtRef(scan.text);
    if (!names) return false;

    std::string reference(start, scan.text.data());
    // This comes before the check for a failure, so a formula that has already failed still gets
    // its new names. The fetch below then uses them too.
    if (IsToBeFixed(*names)) {
        names = ExtRefNames{fixXLink->newS, fixXLink->newT, fixXLink->newI};
        reference = WriteExtRef(*names);
        Rewrite(scan, start, reference);
    }
    if (!scan.failure) FetchValue(scan, *names, reference, operand);
    return true;
}
