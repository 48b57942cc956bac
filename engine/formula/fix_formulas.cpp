/*
 * Brings a sheet's formulas up to date after a move, in two passes. The first empties all lists of
 * precedents; the second evaluates each formula, stores its shifted text and reports a change. One
 * FormulaRewrite serves all cells, since DoFormula clears its text each time.
 */
#include "engine/formula/fix_formulas.h"

#include "engine/busy.h"
#include "engine/changes.h"
#include "engine/circular.h"
#include "engine/dependencies.h"
#include "engine/formula/evaluator.h"
#include "engine/fuzzy_display.h"
#include "engine/host.h"
#include "engine/recalc.h"
#include "engine/store.h"
#include "platform/window.h"

namespace {

void FixFormula(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col, const FormulaOptions& options) {
    // Has to be taken before DoFormula, which overwrites the value.
    const SavedValue before = SetValSame(cell);
    const bool evaluated = DoFormula(hwnd, sheet, cell, row, col, options).evaluated;
    SetWindowText(hLowInfo, "Fix: " + CellAddr(row, col));
    // The new text goes in only after the scan, which reads the old one. It is stored even when
    // the formula failed, so its references still follow their cells.
    SetFormulaText(cell, options.rewrite->ShftText);

    // Formulas that came earlier in the pass have read the old value.
    if (!evaluated || cell->dType == CellType::FormulaText || !ValSame(cell, before)) {
        // Failed formulas and text results are reported without a comparison of values.
        CellChanged(hwnd, sheet, cell, row, col, true);
        InvalidateCell(hwnd, sheet, row, col);
    }
    RefreshFuzzyDisplay(hwnd, sheet, row, col);
}

}  // namespace

void FixFormulas(HWND hwnd, SHEET* sheet, const RegionShift& shift, bool MoveShift) {
    if (!sheet) return;
    const EngineBusy busy;

    // Precedents that still name the old positions would show cycles where there are none.
    ForEachCell(sheet, UsedArea(sheet), [](CELL* cell, int, int) { KillPrecedents(cell); });

    const RowOrderSweep sweep(sheet);
    FormulaRewrite rewrite{.shift = shift, .MoveShift = MoveShift};
    const FormulaOptions options{.UpdDpd = true, .Check = ChecksCircularRefs(hwnd), .rewrite = &rewrite};
    ForEachCell(sheet, UsedArea(sheet), [&](CELL* cell, int row, int col) {
        if (IsCellFormula(cell)) FixFormula(hwnd, sheet, cell, row, col, options);
    });
    ShowReady();
}
