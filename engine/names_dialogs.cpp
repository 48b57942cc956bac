// The Define Names and Paste Name dialogs.
#include <algorithm>
#include <string>

#include "engine/entry.h"
#include "engine/formula/tokens.h"
#include "engine/host.h"
#include "engine/names.h"
#include "engine/recalc.h"
#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "fuzzy/chk_array.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/ids/sheet.h"

namespace {

// Runs two dialogs over the sheet's name list, each with a NamesDialog that its procedure gets
// back through DialogState. The define dialog writes to the list as soon as a button is pressed,
// so Cancel closes it without taking earlier additions or deletions back. The paste dialog only
// records a choice, which goes into the formula after the dialog has closed. Both commands need a
// sheet and return before any dialog when there is none.
constexpr int kMaxFieldLength = 128;

struct NamesDialog {
    SHEET* NmSheet;
    // Stays set once a change is made, however the dialog is closed, because DefineNames decides
    // on recalculation by it and not by the dialog's result.
    bool changed = false;  // a name was defined or removed
    std::string gPstNm;    // the name that was chosen for pasting
};

struct Reference {
    RefType type;
    RECT cells;
};

std::string ReferenceText(const Reference& reference) {
    const RECT& cells = reference.cells;
    const std::string first = CellAddr(cells.top, cells.left, true, true);
    return reference.type == RefType::Range ? first + ":" + CellAddr(cells.bottom, cells.right, true, true)
                                            : first;
}

// A range must be the whole text; whatever follows a single address is ignored.
std::optional<Reference> ReadReference(std::string_view text) {
    // A copy, because recognising a range uses up the text it reads; the single address below
    // starts again from the whole text.
    std::string_view rest = text;
    if (const std::optional<RangeAddress> range = IsCellRange(rest); range && rest.empty()) {
        // Refused here instead of falling through, or the first corner of an oversized range would
        // be accepted as a single cell.
        if (!IsWithinLimits(range->last)) return std::nullopt;
        // A RECT runs left, top, right, bottom, so the column comes before the row in both
        // corners.
        return Reference{RefType::Range,
                         {range->first.col, range->first.row, range->last.col, range->last.row}};
    }
    const std::optional<CellAddress> cell = IsCellAddr(text);
    if (!cell || !IsWithinLimits(*cell)) return std::nullopt;
    return Reference{RefType::Cell, {cell->col, cell->row, cell->col, cell->row}};
}

void FillList(HWND dialog, const SHEET* sheet) {
    const HWND list = GetDlgItem(dialog, kIdNameList);
    // Emptied first, so that the list can be filled again after every change without doubling its
    // entries.
    ListResetContent(list);
    for (const tagQKNAME& entry : ArraySpan(sheet->NamesP, sheet->nNames))
        ListAddString(list, TextOf(entry.name));
}

// Empty when nothing is selected.
std::string SelectedName(HWND dialog) {
    const HWND list = GetDlgItem(dialog, kIdNameList);
    return ListGetText(list, ListGetCurSel(list));
}

void OpenDefineNames(HWND dialog, const SHEET* sheet) {
    for (const int id : {kIdNameText, kIdRefersTo}) EditLimitText(GetDlgItem(dialog, id), kMaxFieldLength);
    // The selection becomes the proposed reference, as a cell name when it is one cell and as a
    // range otherwise. Without a block selection the field is left alone.
    if (const std::optional<SeleLimits> limits = GetSeleLimits(sheet); limits && limits->IsBlock()) {
        const RefType type = limits->IsOneCell() ? RefType::Cell : RefType::Range;
        SetDlgItemText(dialog, kIdRefersTo, ReferenceText({type, limits->Cells()}));
    }
    FillList(dialog, sheet);
    FocusDlgItem(dialog, kIdNameText);
}

void StartAfresh(HWND dialog, const SHEET* sheet) {
    FillList(dialog, sheet);
    SetDlgItemText(dialog, kIdNameText, "");
    SetDlgItemText(dialog, kIdRefersTo, "");
}

// Both fields are checked before the list is touched, the reference first. False tells the caller
// to leave the dialog and its fields as they are, so the user can correct them.
bool AddTypedName(HWND dialog, NamesDialog& state) {
    const std::optional<Reference> reference = ReadReference(GetDlgItemText(dialog, kIdRefersTo));
    if (!reference) {
        RefuseField(dialog, kIdRefersTo, "Invalid Reference Specified");
        return false;
    }
    const std::string name = GetDlgItemText(dialog, kIdNameText);
    // White space anywhere in the name is refused, not just at its ends.
    if (name.empty() || std::ranges::any_of(name, IsSpace)) {
        RefuseField(dialog, kIdNameText, "Invalid Name Specified");
        return false;
    }
    if (!AddName(state.NmSheet, name, reference->type, reference->cells)) return false;
    state.changed = true;
    return true;
}

void DeleteTypedName(HWND dialog, NamesDialog& state) {
    // The typed name decides, not the selection in the list, and the reference field is not read.
    if (RemoveName(state.NmSheet, GetDlgItemText(dialog, kIdNameText))) {
        state.changed = true;
    } else {
        MessageBeep();
    }
    // Runs after a miss too, so an unknown name is cleared from the field along with its
    // reference.
    StartAfresh(dialog, state.NmSheet);
}

void ShowSelectedName(HWND dialog, const SHEET* sheet) {
    const tagQKNAME* entry = FindName(sheet, SelectedName(dialog));
    if (!entry) return MessageBeep();
    SetDlgItemText(dialog, kIdNameText, TextOf(entry->name));
    SetDlgItemText(dialog, kIdRefersTo, ReferenceText({entry->type, NamedCells(*entry)}));
}

bool DefNamesProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    NamesDialog& state = DialogState<NamesDialog>(dialog);
    if (message == WM_INITDIALOG) OpenDefineNames(dialog, state.NmSheet);
    // Every message but a command ends here, and of those only the initialisation is reported as
    // handled.
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    switch (wParam) {
        case IDOK:
            // OK adds the typed entry just as the Add button does, but then closes; a refused
            // entry keeps the dialog open.
            if (AddTypedName(dialog, state)) EndDialog(dialog, IDOK);
            return true;
        case kIdAddName:
            if (AddTypedName(dialog, state)) StartAfresh(dialog, state.NmSheet);
            return true;
        case kIdNameList:
            if (NotificationCode(lParam) == LBN_SELCHANGE) ShowSelectedName(dialog, state.NmSheet);
            return true;
        case kIdDeleteName: DeleteTypedName(dialog, state); return true;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return true;
        default: return false;
    }
}

bool PasteNamesProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    NamesDialog& state = DialogState<NamesDialog>(dialog);
    if (message == WM_INITDIALOG) FillList(dialog, state.NmSheet);
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    // A double click on a name counts as OK. With nothing selected the result is still IDOK, but
    // the chosen name is empty.
    if (wParam == IDOK || (wParam == kIdNameList && NotificationCode(lParam) == LBN_DBLCLK)) {
        state.gPstNm = SelectedName(dialog);
        EndDialog(dialog, IDOK);
    } else if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
    }
    return true;
}

}  // namespace

void DefineNames(HWND hwnd) {
    NamesDialog state{GetSheet(hwnd)};
    if (!state.NmSheet) return;
    SetNoUndo(hwnd);
    RunDialog(kDefineNamesDialog, hwnd, DefNamesProc, state);
    SheetChanged(hwnd);

    // Looked up only after the dialog has closed, and checked for null before its flags are read.
    const SheetWindow* window = GetSheetWindow(hwnd);
    if (state.changed && window && window->flags.Any(SheetFlag::AutoCalc)) CalcAll(hwnd, true, false);
}

int PasteName(HWND hwnd) {
    NamesDialog state{GetSheet(hwnd)};
    if (!state.NmSheet) return IDCANCEL;
    const int result = RunDialog(kPasteNameDialog, hwnd, PasteNamesProc, state);
    // An empty choice inserts nothing, yet the caller still receives IDOK.
    if (result == IDOK && !state.gPstNm.empty()) InsertIntoFormula(state.gPstNm);
    return result;
}
