// Loading the current cell into the formula edit pane, and committing what was typed there.
#include "engine/entry.h"

#include "engine/cell_text.h"
#include "engine/changes.h"
#include "engine/fuzzy_display.h"
#include "engine/host.h"
#include "engine/row_height.h"
#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "platform/window.h"

HWND hActiveEdit;
int gEditIniLen;
bool HCLocked;

namespace {

// As gEditIniLen, after something was pasted into the pane: the arrow keys move the caret.
constexpr int kPastedInto = -1;

// The lines that the pane was last sized for.
int oln;

// False for kNoCell, and for the position of a graphic object, which is negative too.
bool HasHotCell(const SHEET* sheet) {
    return sheet->Hot.row >= 0 && sheet->Hot.col >= 0;
}

bool IsRangeAnchor(const CELL* cell) {
    return cell && cell->attrib.links.All(LinkMark::ExtRef | LinkMark::InRange);
}

// The links must be exactly InRange. An anchor has ExtRef as well, and so fails this test while it
// passes the one above.
bool IsRangeMember(const CELL* cell) {
    return cell && cell->attrib.links == LinkMark::InRange;
}

bool CanBeMadeFuzzy(const CELL* cell) {
    return cell->dType == CellType::Number || (cell->dType == CellType::Text && TextOf(cell->TxH).empty());
}

void DisableEntryButtons() {
    EnableWindow(hwndCanB, false);
    EnableWindow(hwndRtnB, false);
}

// The next character typed replaces the text. Setting the text is what empties the control's undo buffer.
void ResetPane(std::string_view text) {
    SetWindowText(hCellTextEdit, text);
    EditSetSel(hCellTextEdit, 0, kEndOfText);
    DisableEntryButtons();
}

// Returns what the pane is to show afterwards: a formula loses its blanks.
std::string StoreEntry(HWND hwnd, SheetWindow& window, SHEET* sheet, const std::string& text) {
    // Taken as a copy, column first, so the whole entry goes to one position.
    const auto [col, row] = sheet->Hot;
    if (IsRangeAnchor(GetCellPointer(sheet, row, col))) UnlockRange(hwnd, sheet, row, col);
    SetUndo(hwnd, "Entry", false, false);
    if (!GrowSheet(sheet, row, col)) return text;
    ExtendUsedArea(sheet, row, col);
    // Clearing a position that has no cell must not create one.
    if (text.empty() && !GetCellPointer(sheet, row, col)) return text;

    // The old text may have run on over its neighbours.
    InvalidateCell(hwnd, sheet, row, col);
    const CELL* cell = EnterCellText(hwnd, sheet, row, col, text);
    if (!cell) return text;
    if (!text.empty()) window.flags.Set(SheetFlag::ClockPassWanted);
    window.hotType = cell->dType;
    LoadFuzzyDisplay(sheet, row, col);
    SetFuzzyButtons(nullptr);
    // A changed row height moves the rows below it, so repainting the cell alone would not do.
    if (UpdateRowHeights(hwnd, sheet, row, row)) InvalidateWindow(hwnd, false);
    InvalidateCell(hwnd, sheet, row, col);
    return std::string(TextOf(cell->TxH));
}

std::string CommitText(HWND hwnd, SheetWindow& window, SHEET* sheet, const std::string& text) {
    // A member of a locked range refuses the entry. The typed text goes back to the pane, and the
    // cell keeps its own.
    if (HCLocked) {
        MessageBeep();
        return text;
    }
    // While this is set, ECtoHCell turns away further changes to the pane. It is reset on leaving
    // the function, after the page breaks are done.
    const ScopedValue busy(window.busy, true);
    const std::string stored = StoreEntry(hwnd, window, sheet, text);
    FixPageBreaks(hwnd);
    return stored;
}

// Needs a current cell. A position without one loads as empty text, and a fuzzy constant leaves
// the pane empty, because it appears in the fuzzy display instead.
void LoadHotCell(HWND hwnd, const SHEET* sheet) {
    const CELL* cell = GetCellPointer(sheet, sheet->Hot.row, sheet->Hot.col);
    const CellType type = cell ? cell->dType : CellType::Text;
    ResetPane(cell && type != CellType::Fuzzy ? TextOf(cell->TxH) : "");
    LoadFuzzyDisplay(sheet, sheet->Hot.row, sheet->Hot.col);
    SetFuzzyButtons(nullptr);
    HCLocked = IsRangeMember(cell);
    // Comes after the text is set, because toTextEdit counts its lines. It also places the pane,
    // so the SizeEditCtrl below has work only after toVemoEdit, when the number of lines has
    // changed.
    type == CellType::Fuzzy ? toVemoEdit() : toTextEdit();
    SizeEditCtrl();
    if (SheetWindow* window = GetSheetWindow(hwnd)) window->hotType = type;
}

// Takes the marks off a selected object, and commits.
bool LeaveHotCell(HWND hwnd, SHEET* sheet) {
    if (const std::optional<int> gIndx = GetSeleGraphic(sheet)) {
        if (const std::optional<RECT> rect = GetGraphRect(hwnd, sheet, *gIndx))
            InvalidateRect(hwnd, *rect, false);
    }
    return ECtoHCell(hwnd, sheet);
}

}  // namespace

bool ECtoHCell(HWND hwnd, SHEET* sheet) {
    SheetWindow* window = GetSheetWindow(hwnd);
    std::string text = GetWindowText(hCellTextEdit);
    if (window && EditGetModify(hCellTextEdit) && HasHotCell(sheet)) {
        if (window->busy) {
            MessageBeep();
            return false;
        }
        // Cleared before the commit, so that a call arriving during it does not store the same
        // text again.
        EditSetModify(hCellTextEdit, false);
        text = CommitText(hwnd, *window, sheet, text);
    }
    // Shows the stored form: "=A1 + B1" comes back as "=A1+B1".
    ResetPane(text);
    return true;
}

void HCelltoEC(HWND hwnd, SHEET* sheet) {
    HCLocked = false;
    if (HasHotCell(sheet)) {
        LoadHotCell(hwnd, sheet);
    } else {
        ResetPane("");
    }
    // Measured in the pane and not in the cell, so a fuzzy constant gives 0, just as an empty cell
    // does.
    gEditIniLen = GetWindowTextLength(hCellTextEdit);
}

void SetHotCell(HWND hwnd, SHEET* sheet, int row, int col) {
    if (!LeaveHotCell(hwnd, sheet)) return;
    // Set only after the commit, which writes to the old position. Negative values become 0, but
    // nothing limits the upper end; callers must keep within the sheet.
    sheet->Hot = {std::max(col, 0), std::max(row, 0)};
    HCelltoEC(hwnd, sheet);
}

void SetNoHotCell(HWND hwnd, SHEET* sheet) {
    if (!LeaveHotCell(hwnd, sheet)) return;
    ResetPane("");
    DropFuzzyDisplay();
    HCLocked = false;
    // Must come last, since the commit above still needs the old position.
    sheet->Hot = kNoCell;
}

void SetFuzzyButtons(const CELL* cell) {
    bool met = false, fuzzify = false, crisp = false;
    const auto survey = [&](const CELL* each, int, int) {
        met = true;
        fuzzify |= CanBeMadeFuzzy(each);
        crisp |= each->dType == CellType::Fuzzy;
    };
    const SHEET* sheet = GetSheet(hwndActive);
    if (cell) {
        survey(cell, 0, 0);
    } else if (const std::optional<SeleLimits> limits = GetSeleLimits(sheet)) {
        ForEachCell(sheet, limits->Cells(), survey);
    }
    // A selection without any cells can be made fuzzy too, provided there is a sheet. Both buttons
    // are enabled when the selection holds, say, a number and a fuzzy constant.
    EnableWindow(hFuzzyB, fuzzify || (!met && sheet));
    EnableWindow(hCrispB, crisp);
}

void toVemoEdit() {
    hActiveEdit = {};
}

void toTextEdit() {
    hActiveEdit = hCellTextEdit;
    oln = EditGetLineCount(hCellTextEdit);
    PlaceEditPane();
    ShowWindow(hCellTextEdit, SW_SHOW);
}

void SizeEditCtrl() {
    const int lines = EditGetLineCount(hCellTextEdit);
    // Remembers the new count and compares the old one: going from 1 line to 3 places the pane,
    // and a second call at 3 does nothing.
    if (std::exchange(oln, lines) != lines) PlaceEditPane();
}

void InsertIntoFormula(std::string_view text) {
    gEditIniLen = kPastedInto;
    if (GetWindowTextLength(hCellTextEdit) == 0) {
        SetWindowText(hCellTextEdit, "=");
        // Puts the caret behind the "=", so that inserting "SUM(" gives "=SUM(" and not "SUM(=".
        EditSetSel(hCellTextEdit, 1, 1);
    }
    EditReplaceSel(hCellTextEdit, text);
    SetFocus(hCellTextEdit);
}
