// Evaluating single formulas again: as the change list is worked off, when the clock ticks, and when linked
// data arrives. Their texts have not changed, so they stay registered as they are.
#include <vector>

#include "engine/busy.h"
#include "engine/changes.h"
#include "engine/dependencies.h"
#include "engine/formula/evaluator.h"
#include "engine/fuzzy_display.h"
#include "engine/host.h"
#include "engine/recalc.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "fuzzy/gmem.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "platform/window.h"

namespace {

bool HasFormulaText(const CELL* cell) {
    return cell && cell->TxH && cell->TxH[0] == '=';
}

// A failure counts as a change, and so does a text result.
bool EvaluationChanges(HWND hwnd, SHEET* sheet, CELL* cell, COORD at) {
    const SavedValue before = SetValSame(cell);
    const bool evaluated = DoFormula(hwnd, sheet, cell, at.row, at.col).evaluated;
    return !evaluated || !ValSame(cell, before) || cell->dType == CellType::FormulaText;
}

// A formula that was refused as circular stays refused, although the precedents before the guilty one list
// it. Any other "!REF" would only come out the same.
void Reevaluate(HWND hwnd, SHEET* sheet, COORD at) {
    CELL* cell = GetCellPointer(sheet, at.row, at.col);
    if (!HasFormulaText(cell) || cell->dType == CellType::RefError) return;
    if (EvaluationChanges(hwnd, sheet, cell, at)) {
        CellChanged(hwnd, sheet, cell, at.row, at.col, true);
        DrawCell(hwnd, sheet, at.row, at.col);
    }
    RefreshFuzzyDisplay(hwnd, sheet, at.row, at.col);
}

void UpdateDependent(HWND hwnd, SHEET* sheet, COORD changed, COORD dependent, bool Show) {
    if (IsGraphicPosition(dependent)) {
        const int gIndx = ~dependent.row;
        GraphicChanged(hwnd, sheet, gIndx, GetGraphic(sheet, gIndx), true);
        return;
    }
    const CELL* cell = GetCellPointer(sheet, dependent.row, dependent.col);
    if (!cell) return;
    if (!InIDpOnList(Precedents(cell), changed.row, changed.col)) {
        MessageBeep();
        return;
    }
    if (Show) {
        SetWindowText(hLowInfo, "Calc: " + CellAddr(changed.row, changed.col) + " -> " +
                                    CellAddr(dependent.row, dependent.col));
    }
    Reevaluate(hwnd, sheet, dependent);
}

// Counts the tick, when the clock functions are refreshed at an interval.
bool IsClockPassDue(SheetWindow& window) {
    const int interval = window.sheet->Prefs->SecPerTick;
    if (interval < 0) return window.flags.Any(SheetFlag::ClockPassWanted);
    return window.clockTicks++ >= interval;
}

void ShowNewResult(HWND hwnd, SHEET* sheet, const CELL* cell, int row, int col) {
    CellChanged(hwnd, sheet, cell, row, col, true);
    InvalidateCell(hwnd, sheet, row, col);
}

// The new text is kept even when the formula fails for now, as it does while the new server is silent.
void RepairLinks(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col) {
    FormulaRewrite rewrite;
    DoFormula(hwnd, sheet, cell, row, col, {.rewrite = &rewrite});
    SetFormulaText(cell, rewrite.ShftText);
    ShowNewResult(hwnd, sheet, cell, row, col);
    if (hwnd == hwndActive && sheet->Hot == COORD{col, row}) SetWindowText(hCellTextEdit, cell->TxH);
}

}  // namespace

void CalcSome(HWND hwnd, SHEET* sheet, bool Show) {
    const EngineBusy busy;
    for (int count = 0; count < CalcCount && sheet->ChgLH.count > 0; ++count) {
        SetWindowText(hCalcMon, "o");
        // The entry stays listed meanwhile, so that a formula which refers to itself is not queued again.
        const COORD changed = Positions(sheet->ChgLH).front();
        for (const COORD dependent : DependentsOf(sheet, changed.row, changed.col)) {
            UpdateDependent(hwnd, sheet, changed, dependent, Show);
        }
        RemovePosition(sheet->ChgLH, changed, "CalcSome \t SheetP->ChgLH");
        ChkCleanHeap();
        SetWindowText(hCalcMon, " ");
    }
}

void ClockTick(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (EngineBusy::Now() || !window || !window->sheet || window->sheet->DpOnTickH.count == 0) return;
    if (!window->flags.Any(SheetFlag::AutoCalc) || window->flags.Any(SheetFlag::ClockPassRunning)) return;
    if (!IsClockPassDue(*window)) return;

    const EngineBusy busy;
    window->clockTicks = 0;
    window->flags.Clear(SheetFlag::ClockPassWanted);
    window->flags.Set(SheetFlag::ClockPassRunning);
    const std::span<const COORD> listed = Positions(window->sheet->DpOnTickH);
    for (const COORD at : std::vector(listed.begin(), listed.end())) Reevaluate(hwnd, window->sheet, at);
    window->flags.Clear(SheetFlag::ClockPassRunning);
}

void QuickCalcCell(HWND hwnd, SHEET* sheet, int row, int col) {
    CELL* cell = GetCellPointer(sheet, row, col);
    if (!HasFormulaText(cell)) return;
    if (EvaluationChanges(hwnd, sheet, cell, {col, row})) ShowNewResult(hwnd, sheet, cell, row, col);
    RefreshFuzzyDisplay(hwnd, sheet, row, col);
}

void RecalculateCell(HWND hwnd, SHEET* sheet, int row, int col) {
    if (!FixLinks) return QuickCalcCell(hwnd, sheet, row, col);
    CELL* cell = GetCellPointer(sheet, row, col);
    if (!HasFormulaText(cell)) return;
    RepairLinks(hwnd, sheet, cell, row, col);
    RefreshFuzzyDisplay(hwnd, sheet, row, col);
}
