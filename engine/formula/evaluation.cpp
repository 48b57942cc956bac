/*
 * Records the first failure of a scan as a cell error, and builds the rewritten formula piece by
 * piece.
 */
#include "engine/formula/evaluation.h"

namespace {

CellType ErrorTypeOf(EvalResult code) {
    switch (code) {
        case EvalResult::MathError: return CellType::MathError;
        case EvalResult::NotAvailable: return CellType::NotAvailable;
        case EvalResult::Refused: return CellType::FunctionError;
        case EvalResult::Overflow: return CellType::Overflow;
        default: return CellType::SyntaxError;
    }
}

}  // namespace

void Fail(Evaluation& scan, EvalResult code) {
    FailAs(scan, ErrorTypeOf(scan.openCalls > 0 ? EvalResult::Refused : code));
}

void FailAs(Evaluation& scan, CellType error) {
    if (!scan.failure) scan.failure = error;
}

void Rewrite(Evaluation& scan, const char* start, std::string_view replacement) {
    if (!scan.rewrite) return;
    // Copies the untouched text before the reference, then its replacement. Moving `written` past
    // the old reference keeps that from being copied later.
    scan.rewrite->ShftText.append(scan.written, start).append(replacement);
    scan.written = scan.text.data();
}
