/*
 * Takes a formula from its text to a finished cell. DoFormula scans the text into one operand,
 * stores that or the error, and then the precedents, link marks, clock mark and registrations.
 * Some of these later steps can still turn a stored result into an error, so the display text is
 * made last. SetFormulaText is separate, and gives the cell a new text once a scan is over.
 */
#include "engine/formula/evaluator.h"

#include "engine/busy.h"
#include "engine/cell_text.h"
#include "engine/dependencies.h"
#include "engine/formula/evaluation.h"
#include "engine/host.h"
#include "engine/text/copy_string.h"
#include "fuzzy/chk_array.h"
#include "platform/text.h"

namespace {

// A "," or ")" at the top level ends the formula. What follows is ignored, but a rewrite keeps it.
void ScanFormula(Evaluation& scan, OPND& result) {
    if (scan.text.starts_with('=')) {
        ParseFormula(scan, result, false);
    } else {
        Fail(scan, EvalResult::SyntaxError);
    }
    if (!scan.failure && !IsFiniteOperand(result)) Fail(scan, EvalResult::MathError);
    // Adds all that follows the last replaced reference, including text that was not read. Without
    // any replacement this is the whole formula.
    if (scan.rewrite) scan.rewrite->ShftText.append(scan.written, scan.text.data() + scan.text.size());
}

// A range, and an empty or omitted value, shows as the number 0.
CellType ResultTypeOf(const OPND& result) {
    switch (result.type) {
        case OpndType::Text: return CellType::FormulaText;
        case OpndType::Fuzzy: return CellType::FormulaFuzzy;
        case OpndType::Logical: return CellType::FormulaLogical;
        case OpndType::Error: return CellType::OperandError;
        default: return CellType::FormulaNumber;
    }
}

void StoreError(CELL* cell, CellType error) {
    cell->dType = error;
    cell->FzH = KillFuzNum(cell->FzH);
}

// What the cell held before goes to the operand, which frees it.
void StoreResult(CELL* cell, OPND& result) {
    cell->dType = ResultTypeOf(result);
    cell->value = result.value;
    // For a result that is not fuzzy this puts null into the cell, so no old fuzzy number stays
    // behind.
    std::swap(cell->FzH, result.FzH);
    if (result.type != OpndType::Text) return;

    // A null text counts as empty, but the cell is to get a real string.
    if (!result.TxH) result.TxH = CopyString("");
    std::swap(cell->RsH, result.TxH);
    cell->RsL = static_cast<int>(TextOf(cell->RsH).size());
}

// A formula's references seldom change, so the old list usually has room.
void StorePrecedents(CELL* cell, std::span<const DEPEND> precedents) {
    const int count = static_cast<int>(precedents.size());
    // When there is no room the list is dropped as a whole, so a partial one is never kept.
    if (count == 0 || !ReserveArray(cell->IDpOnH, count, "AddIDpOn \t CellP->IDpOnH"))
        return KillPrecedents(cell);
    std::ranges::copy(precedents, cell->IDpOnH);
    cell->nIDpOn = count;
}

// A formula that fails has still made its links, and the mark is what releases them when the cell is cleared.
void MarkExternalLinks(const Evaluation& scan, CELL* cell) {
    Flags<LinkMark>& links = cell->attrib.links;
    // A success starts again from ExtRef; a failure keeps the mark the cell already had, if any.
    if (!scan.failure || links.Empty()) links = LinkMark::ExtRef;
    if (scan.failure) return;

    // One value without a live link is enough to replace the result by an error, even though the
    // scan succeeded.
    if (!scan.ExtLink) StoreError(cell, CellType::NotAvailable);
    if (!scan.ExtRange) return;
    const ExternalBlock& block = *scan.ExtRange;
    // The offsets are relative to this cell, so 0 and 0 mean that it is the block's first cell.
    // Only that one locks the range; other cells are marked as lying in it.
    if (block.r1Ext != 0 || block.c1Ext != 0) {
        links = LinkMark::InRange;
    } else {
        LockRange(scan.hwnd, scan.sheet, scan.row, scan.col, block.r2Ext, block.c2Ext, block.ExtFmla);
    }
}

}  // namespace

FormulaOutcome DoFormula(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col,
                         const FormulaOptions& options) {
    const EngineBusy busy;
    // Must come before StorePrecedents, which overwrites the list of the old precedents.
    if (options.UpdDpd) RemoveDpCrefs(sheet, cell, row, col);

    const std::string_view text = TextOf(cell->TxH);
    // The scan reads straight from the cell's own text, which must not be replaced before the scan
    // is over. That is why a rewrite collects its text apart.
    Evaluation scan{hwnd, sheet, row, col, text, options.rewrite, text.data()};
    if (scan.rewrite) scan.rewrite->ShftText.clear();
    ScopedOperand result;
    ScanFormula(scan, result);

    scan.failure ? StoreError(cell, *scan.failure) : StoreResult(cell, result);
    StorePrecedents(cell, scan.precedents);
    if (scan.ExtRef) MarkExternalLinks(scan, cell);
    cell->state.Set(CellState::ClockDependent, scan.traits.Any(FunctionTrait::TimeDep));
    if (options.UpdDpd && !UpdateDpCrefs(sheet, cell, row, col, options.Check))
        StoreError(cell, CellType::RefError);
    ValtoText(sheet, cell, row, col);

    // `evaluated` speaks for the scan alone. It stays true when a dead link or a refused
    // registration has put an error into the cell afterwards.
    return {.evaluated = !scan.failure,
            .errpt = static_cast<int>(text.size() - scan.text.size()),
            .DateFcn = scan.traits.Any(FunctionTrait::DateFcn),
            .TimeFcn = scan.traits.Any(FunctionTrait::TimeFcn)};
}

bool SetFormulaText(CELL* cell, std::string_view text) {
    if (text == TextOf(cell->TxH)) return true;
    // Copied before the old text is freed, so `text` may be a part of it.
    char* copy = ChkCopyText(text, "SetFormulaText \t CellP->TxH");
    if (!copy) return false;
    ChkFree(std::exchange(cell->TxH, copy), "SetFormulaText \t CellP->TxH");
    cell->TxL = static_cast<int>(text.size());
    return true;
}
