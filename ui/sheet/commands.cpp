/*
 * Carries out the commands of a worksheet window. OnSheetCommand handles the document's own
 * commands and offers the rest to the edit, selection and private groups in turn; the first group
 * that knows the id ends the search. A group returns true for its own command even if there was
 * nothing to do. Edits that go through WithUndo set their undo step before they touch the sheet.
 */
#include "ui/sheet/commands.h"

#include "engine/changes.h"
#include "engine/clear.h"
#include "engine/entry.h"
#include "engine/formula/evaluator.h"
#include "engine/fuzzy_display.h"
#include "engine/names.h"
#include "engine/range_checks.h"
#include "engine/recalc.h"
#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "engine/structure.h"
#include "platform/clipboard.h"
#include "platform/paint.h"
#include "resources/ids/commands.h"
#include "ui/clipboard/commands.h"
#include "ui/frame/app_objects.h"
#include "ui/host.h"
#include "ui/print/pagination.h"
#include "ui/sheet/address.h"
#include "ui/sheet/navigation.h"
#include "ui/sheet/saving.h"
#include "ui/undo/undo.h"

namespace {

// A command that turns out to change nothing leaves no undo step behind.
template <typename Change>
void WithUndo(HWND hwnd, const char* label, Change change) {
    // The change must return true only if it altered something: true marks the sheet as changed,
    // false drops the step set here.
    SetUndo(hwnd, label, false, false);
    if (change()) {
        SheetChanged(hwnd);
    } else {
        SetNoUndo(hwnd);
    }
}

void PasteLinkData(HWND hwnd, SHEET* sheet) {
    const std::optional<Bytes> link = GetClipboardData(CF_Link);
    if (!link) return;
    // Tested before WithUndo, so a refusal does not touch the undo step.
    if (HCLocked) {
        return WarnOfLockedRange(
            "The selection contains part of an externally linked range and may not be changed "
            "independently!");
    }
    WithUndo(hwnd, "Link", [&] { return PasteLink(sheet, *link); });
}

void PasteGraphic(HWND hwnd, SHEET* sheet) {
    const std::optional<int> gIndx = GetSeleGraphic(sheet);
    // The selection decides both the format and its use: a selected graphic takes sheet data into
    // itself, otherwise a metafile becomes a new object. Neither case falls back on the other
    // format.
    const std::optional<Bytes> data = GetClipboardData(gIndx ? CF_QKSheet : CF_METAFILEPICT);
    if (!data) return;
    if (gIndx) {
        WithUndo(hwnd, "Paste Into Fuzzy Graph", [&] { return PasteIntoFzGrf(hwnd, sheet, *gIndx, *data); });
    } else {
        WithUndo(hwnd, "Paste Graphic Object", [&] { return MakeMFileGraphic(sheet, *data); });
        FixPageBreaks(hwnd);
    }
}

void SelectAll(HWND hwnd, SHEET* sheet) {
    ChangeSelection(hwnd, sheet, [&] {
        SetNoHotCell(hwnd, sheet);
        // The whole sheet is stored as a start of kNoCell with an end at the origin, not as the
        // sheet's real extent.
        sheet->TLSele = kNoCell;
        sheet->BRSele = {0, 0};
    });
    // Comes after the change, since it reads the new state. With no current cell it shows the
    // selection's description.
    ShowHotAddress(sheet);
}

void Restructure(HWND hwnd, SHEET* sheet, bool (*change)(SHEET*)) {
    // The result is not looked at; the window is repainted either way.
    change(sheet);
    InvalidateWindow(hwnd, false);
}

void EvaluateCell(HWND hwnd, SHEET* sheet, int row, int col) {
    CELL* cell = GetCellPointer(sheet, row, col);
    // Empty cells and constants have nothing to evaluate.
    if (!cell || !IsCellFormula(cell)) return;
    // The formula goes first, so that the steps after it work with the new result.
    DoFormula(hwnd, sheet, cell, row, col);
    CellChanged(hwnd, sheet, cell, row, col, true);
    DrawCell(hwnd, sheet, row, col);
    RefreshFuzzyDisplay(hwnd, sheet, row, col);
}

void RepairLinks(HWND hwnd, SHEET* sheet, const tagFIXLINK* request) {
    if (!request) return;
    // Both globals hold only until this function returns, through the unlocking and each
    // recalculation. The request is not copied here, so it must outlive the call.
    const ScopedValue mode(FixLinks, true);
    const ScopedValue names(fixXLink, request);
    GetSheetWindow(hwnd)->flags.Set(SheetFlag::ClockPassWanted);
    UnlockRange(hwnd, sheet, request->r1, request->c1);
    // The rectangle takes columns before rows, while the callback gets the row first.
    ForEachCell(sheet, {request->c1, request->r1, request->c2, request->r2}, [&](CELL*, int row, int col) {
        // The old external reference goes before the cell is recalculated.
        KillExtRef(hwnd, row, col);
        RecalculateCell(hwnd, sheet, row, col);
    });
}

bool OnEditCommand(HWND hwnd, SHEET* sheet, int id) {
    switch (id) {
        case kCmdUndo: UndoSheet(hwnd); return true;
        case kCmdCut: CutSelection(hwnd); return true;
        case kCmdCopy: CopySelection(hwnd); return true;
        case kCmdPaste:
        case kCmdPasteSpecial: PasteClipboard(hwnd, id == kCmdPasteSpecial); return true;
        case kCmdPasteLink: PasteLinkData(hwnd, sheet); return true;
        case kCmdPasteGraphic: PasteGraphic(hwnd, sheet); return true;
        case kCmdClear: WithUndo(hwnd, "Clear", [&] { return ClearSheet(hwnd, sheet); }); return true;
        case kCmdDelete: Restructure(hwnd, sheet, DoDelete); return true;
        case kCmdInsert: Restructure(hwnd, sheet, DoInsert); return true;
        case kCmdSelectAll: SelectAll(hwnd, sheet); return true;
        default: return false;
    }
}

bool OnSelectionCommand(HWND hwnd, SHEET* sheet, int id) {
    // Looked up once for the whole group, and either may be empty. Each case tests the one it
    // needs.
    const std::optional<SeleLimits> cells = GetSeleLimits(sheet);
    const std::optional<int> gIndx = GetSeleGraphic(sheet);
    switch (id) {
        case kCmdEditFuzzy:
            if (cells && cells->IsOneCell()) EditFuzzyNumber(hwnd, sheet, {cells->col1, cells->row1});
            // The id is known even if the selection does not suit it, so it must not pass on to
            // the next group.
            return true;
        case kCmdNewGraph:
            // A new graph has no index yet, hence the -1; it is made only while no graphic is
            // selected.
            if (!gIndx) SetFuzzyGraph(hwnd, true, -1);
            return true;
        case kCmdEditObject:
            if (gIndx) EditObject(hwnd, sheet, *gIndx);
            return true;
        case kCmdGallery:
        case kCmdEditGallery:
            if (gIndx) ChooseFzGTempl(hwnd, *gIndx, id == kCmdEditGallery);
            return true;
        default: return false;
    }
}

bool OnPrivateCommand(HWND hwnd, SHEET* sheet, int id, LPARAM lParam) {
    // For a cell, lParam packs the row into the low half and the column into the high half: row 4,
    // column 2 arrive as 0x00020004. The region and link commands carry a pointer instead and
    // leave this value unused.
    const int low = SignedLow(lParam);
    switch (id) {
        case kCmdEvaluateCell: EvaluateCell(hwnd, sheet, low, SignedHigh(lParam)); return true;
        case kCmdGraphicChanged: GraphicChanged(hwnd, sheet, low, GetGraphic(sheet, low), true); return true;
        // The two region commands dereference the pointer at once, so it must not be null.
        // RepairLinks does accept null.
        case kCmdCutRegion: DoCutRegion(hwnd, sheet, *ParamPointer<const RECT>(lParam)); return true;
        case kCmdClearRegion: DoClearRegion(hwnd, sheet, *ParamPointer<const RECT>(lParam)); return true;
        case kCmdFixLinks: RepairLinks(hwnd, sheet, ParamPointer<const tagFIXLINK>(lParam)); return true;
        default: return false;
    }
}

}  // namespace

bool OnSheetCommand(HWND hwnd, SHEET* sheet, int id, LPARAM lParam) {
    switch (id) {
        case kCmdSave:
        case kCmdSaveAs: SaveDocument(hwnd, id == kCmdSaveAs); return true;
        case kCmdRevert: RevertDocument(hwnd); return true;
        case kCmdRepaginate: AdjustPageBreaks(hwnd); return true;
        case kCmdDefineNames: DefineNames(hwnd); return true;
        default:
            return OnEditCommand(hwnd, sheet, id) || OnSelectionCommand(hwnd, sheet, id) ||
                   OnPrivateCommand(hwnd, sheet, id, lParam);
    }
}

void EditObject(HWND hwnd, const SHEET* sheet, int gIndx) {
    const GRAPHIC* graphic = GetGraphic(sheet, gIndx);
    if (!graphic) return;
    // The same index goes to one of two editors, chosen by type; false tells SetFuzzyGraph that
    // the graph exists already.
    if (graphic->type == GraphicType::FuzzyGraph) {
        SetFuzzyGraph(hwnd, false, gIndx);
    } else {
        SetGraphic(hwnd, gIndx);
    }
}

void EditFuzzyNumber(HWND hwnd, SHEET* sheet, COORD cell) {
    // On false the cell is neither repainted nor passed on.
    if (!GetFzNum(hwnd, sheet, cell.row, cell.col)) return;
    InvalidateCell(hwnd, sheet, cell.row, cell.col);
    // Paints the cell at once, before HCelltoEC runs.
    UpdateWindow(hwnd);
    HCelltoEC(hwnd, sheet);
}
