// The passes that evaluate every formula of a sheet, or of a part of it, row by row.
#include <string>

#include "engine/busy.h"
#include "engine/changes.h"
#include "engine/circular.h"
#include "engine/formula/evaluator.h"
#include "engine/fuzzy_display.h"
#include "engine/host.h"
#include "engine/recalc.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "fuzzy/gmem.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

// Evaluates the formulas of a sheet in passes, each described by a Pass: which formulas it takes,
// from which cells, and with what setting for dependencies. RunPass walks the cells, and
// EvaluateInPass evaluates each one taken, then queues and redraws it if its outcome changed.
// CalcAll and CalcExtRefs go through RunSheetPass, which also clears ExtLSave; CalcRect and
// BuildDependencies call RunPass directly and leave it alone.
struct Pass {
    const char* prefix;  // of the address in the status line
    bool (*takes)(const CELL* cell);
    RECT cells = kAllCells;
    bool UpdDpd = true;
};

bool IsLinkedFormula(const CELL* cell) {
    return IsCellFormula(cell) && IsCellExtLink(cell);
}

bool IsUnlinkedFormula(const CELL* cell) {
    return IsCellFormula(cell) && !IsCellExtLink(cell);
}

void EvaluateInPass(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col, const FormulaOptions& options) {
    const SavedValue before = SetValSame(cell);
    // Held as a copy, because the evaluation may replace the text behind RsH.
    const std::string shown(TextOf(cell->RsH));
    const bool evaluated = DoFormula(hwnd, sheet, cell, row, col, options).evaluated;
    // A formula that could not be evaluated counts as changed even if its value and text are as
    // before.
    if (!evaluated || !ValSame(cell, before) || shown != TextOf(cell->RsH)) {
        CellChanged(hwnd, sheet, cell, row, col, true);
        DrawCell(hwnd, sheet, row, col);
    }
    RefreshFuzzyDisplay(hwnd, sheet, row, col);
}

void RunPass(HWND hwnd, SHEET* sheet, const Pass& pass) {
    // CalcTick returns at once while this guard lives, so a message loop run by a formula cannot
    // start a second calculation in the middle of the pass.
    const EngineBusy busy;
    const RowOrderSweep sweep(sheet);
    if (SheetWindow* window = GetSheetWindow(hwnd)) window->flags.Set(SheetFlag::PassRunning);
    const FormulaOptions options{.UpdDpd = pass.UpdDpd, .Check = ChecksCircularRefs(hwnd)};
    ForEachCell(sheet, pass.cells, [&](CELL* cell, int row, int col) {
        if (!pass.takes(cell)) return;
        EvaluateInPass(hwnd, sheet, cell, row, col, options);
        SetWindowText(hLowInfo, pass.prefix + CellAddr(row, col));
    });
    ChkCleanHeap();

    // The tick that finds nothing left to do ends the pass.
    StartCalcTimer(hwnd);
    ShowReady();
}

// A pass that meets every external reference, after which the values that were saved for them are spent.
bool RunSheetPass(HWND hwnd, const Pass& pass) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window || !window->sheet) return false;
    RunPass(hwnd, window->sheet, pass);
    window->ExtLSave.clear();
    return true;
}

}  // namespace

bool CalcAll(HWND hwnd, bool UpdDpd, bool Lock) {
    if (SheetWindow* window = GetSheetWindow(hwnd); window && UpdDpd) window->dependenciesMissing = false;
    if (!RunSheetPass(hwnd, {.prefix = "Calc: ", .takes = IsCellFormula, .UpdDpd = UpdDpd})) return false;
    // The pass leaves changed cells on the change list. With Lock they are worked off before the
    // return; otherwise that is left to the timer.
    if (Lock) DrainChanges(hwnd);
    return true;
}

bool CalcExtRefs(HWND hwnd, bool UpdDpd) {
    return RunSheetPass(hwnd, {.prefix = "ExtRef: ", .takes = IsLinkedFormula, .UpdDpd = UpdDpd});
}

bool CalcRect(HWND hwnd, SHEET* sheet, const RECT& cells) {
    // Equal edges mean a single row or column, so only a reversed range is refused, such as rows 5
    // to 4.
    if (!sheet || cells.bottom < cells.top || cells.right < cells.left) return false;
    RunPass(hwnd, sheet, {.prefix = "Recalc: ", .takes = IsCellFormula, .cells = cells});
    return true;
}

void BuildDependencies(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window || !window->sheet) return;
    window->dependenciesMissing = false;
    // Linked formulas are skipped, so the values saved for them must outlive this pass;
    // RunSheetPass would clear them.
    RunPass(hwnd, window->sheet, {.prefix = "Calc: ", .takes = IsUnlinkedFormula});
}
