// Recording the undo step, and the Undo command, which exchanges it for its reverse.
#include "ui/undo/undo.h"

#include <vector>

#include "engine/entry.h"
#include "engine/lifted_links.h"
#include "engine/recalc.h"
#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "platform/paint.h"
#include "ui/frame/frame.h"
#include "ui/sheet/address.h"
#include "ui/undo/snapshot.h"

namespace {

bool CalculatesByItself(const SheetWindow& window) {
    return window.flags.Any(SheetFlag::AutoCalc);
}

std::vector<CELL*> LinkedCells(const SHEET* sheet) {
    std::vector<CELL*> linked;
    ForEachCell(sheet, kAllCells, [&](CELL* cell, int, int) {
        if (IsCellExtLink(cell)) linked.push_back(cell);
    });
    return linked;
}

// Returns the sheet that was shown.
SHEET* ExchangeSheets(HWND hwnd, SheetWindow& window, SHEET* incoming) {
    SHEET* outgoing = window.sheet;
    const std::vector<CELL*> linked = LinkedCells(outgoing);
    const LiftedLinks links(hwnd);

    // The marks tell which formulas to link again when this sheet comes back.
    for (CELL* cell : linked) cell->attrib.links.Set(LinkMark::ExtRef, IsCellFormula(cell));
    KillPositions(outgoing->ChgLH, "UndoSheet \t SheetP->ChgLH");
    for (int gIndx = 0; gIndx < outgoing->nGrf; ++gIndx) {
        HandOverAdviseLoops(GetGraphic(outgoing, gIndx), GetGraphic(incoming, gIndx));
    }
    window.sheet = incoming;
    InvalidateWindow(hwnd, false);
    UpdateWindow(hwnd);

    if (CalculatesByItself(window)) {
        CalcAll(hwnd, true, false);
    } else if (!LinkedCells(incoming).empty()) {
        CalcExtRefs(hwnd, true);
    }
    return outgoing;
}

// The reverse snapshot must be of the same cells or object, whatever the user has selected since. An entry
// records the selection, so the current cell must never be left outside it.
void SelectAsIn(HWND hwnd, SHEET* sheet, const SHEET* snapshot) {
    const SnapshotKind kind = KindOf(snapshot);
    if (kind == SnapshotKind::Graphic) SetNoHotCell(hwnd, sheet);
    if (kind != SnapshotKind::Graphic && kind != SnapshotKind::Region) return;
    sheet->TLSele = snapshot->TLSele;
    sheet->BRSele = snapshot->BRSele;
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (limits && !IsCellInRect(limits->Cells(), sheet->Hot.row, sheet->Hot.col)) sheet->Hot = snapshot->Hot;
}

// Returns the reverse snapshot, and frees the one given; null, with that one kept, after a failure.
SHEET* PutBack(HWND hwnd, const SheetWindow& window, SHEET* snapshot) {
    SHEET* sheet = window.sheet;
    const SnapshotKind kind = KindOf(snapshot);
    SelectAsIn(hwnd, sheet, snapshot);
    SHEET* reverse = CopySheet(sheet, kind);
    if (!reverse) return nullptr;

    const HeldExtValues values(hwnd);
    if (kind == SnapshotKind::Region) sheet->Hot = snapshot->Hot;
    if (!PasteSheet(hwnd, sheet, snapshot)) return KillSheet(reverse);
    KillSheet(snapshot);
    if (kind == SnapshotKind::Region && CalculatesByItself(window)) CalcAll(hwnd, true, false);
    return reverse;
}

void ShowOutcome(HWND hwnd, SHEET* sheet, bool cellsChanged) {
    const std::optional<int> gIndx = GetSeleGraphic(sheet);
    if (gIndx && !GetGraphic(sheet, *gIndx)) sheet->BRSele = kNoSelection;
    if (cellsChanged) HCelltoEC(hwnd, sheet);
    InvalidateWindow(hwnd, false);
    ShowHotAddress(sheet);
    FixPageBreaks(hwnd);
}

}  // namespace

bool SetUndo(HWND hwnd, const char* label, bool Full, bool HtWdOnly) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window || !window->sheet) return false;
    SetNoUndo(hwnd);

    // The caller goes on to change the sheet whether or not there is a way back.
    SheetChanged(hwnd);
    window->undo = CopySheet(window->sheet, SnapshotKindFor(window->sheet, Full, HtWdOnly));
    if (!window->undo) return false;
    window->undoLabel = label;
    window->flags.Clear(SheetFlag::Redo);
    return true;
}

void SetNoUndo(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return;
    KillSheet(std::exchange(window->undo, nullptr));
    window->undoLabel.clear();
}

void SetAllNoUndo() {
    for (const HWND hwnd : SheetWindows()) SetNoUndo(hwnd);
}

bool UndoSheet(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window || !window->sheet || !window->undo) return false;

    // The step is out of the window's hands meanwhile, since an entry that gets committed would record its
    // own.
    SHEET* snapshot = std::exchange(window->undo, nullptr);
    const std::string label = window->undoLabel;
    const bool wasRedo = window->flags.Any(SheetFlag::Redo);
    const SnapshotKind kind = KindOf(snapshot);
    SHEET* reverse = kind == SnapshotKind::Full ? ExchangeSheets(hwnd, *window, snapshot)
                                                : PutBack(hwnd, *window, snapshot);

    SetNoUndo(hwnd);
    window->undo = reverse ? reverse : snapshot;
    window->undoLabel = label;
    window->flags.Set(SheetFlag::Redo, reverse ? !wasRedo : wasRedo);
    SheetChanged(hwnd);
    ShowOutcome(hwnd, window->sheet, kind == SnapshotKind::Full || kind == SnapshotKind::Region);
    return reverse != nullptr;
}
