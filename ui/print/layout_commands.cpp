// Manual page breaks, the print area and the Pagination preferences.
#include "engine/host.h"
#include "engine/names.h"
#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "resources/ids/commands.h"
#include "resources/ids/print.h"
#include "ui/print/commands.h"
#include "ui/print/pagination.h"
#include "ui/print/print_setup.h"

namespace {

// The rectangle counts cells, not pixels: left and right are columns, top and bottom are rows.
void SetPrintArea(SHEET* sheet, const RECT& cells) {
    sheet->PrtParam.PtAreaTL = {cells.left, cells.top};
    sheet->PrtParam.PtAreaBR = {cells.right, cells.bottom};
}

// A pass repaints only for its own marks, and the user's are drawn too.
void LayoutChanged(HWND hwnd) {
    SheetChanged(hwnd);
    InvalidateWindow(hwnd, true);
    AdjustPageBreaks(hwnd);
}

struct RepageChoice {
    bool automatic, smart;
};

bool PrefsRepageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        const RepageChoice& choice = DialogState<RepageChoice>(dialog);
        CheckDlgButton(dialog, choice.automatic ? kIdRepageAutomatic : kIdRepageManual, BST_CHECKED);
        CheckDlgButton(dialog, kIdRepageSmart, choice.smart);
        return true;
    }
    if (message != WM_COMMAND || (wParam != IDOK && wParam != IDCANCEL)) return false;
    // Cancel stores the buttons too, but SetRepage ignores the choice unless the dialog ends with
    // IDOK.
    DialogState<RepageChoice>(dialog) = {IsDlgButtonChecked(dialog, kIdRepageAutomatic) == BST_CHECKED,
                                         IsDlgButtonChecked(dialog, kIdRepageSmart) == BST_CHECKED};
    EndDialog(dialog, static_cast<int>(wParam));
    return true;
}

}  // namespace

void TogglePageBreak(HWND hwnd, int command) {
    SHEET* sheet = GetSheet(hwnd);
    const std::optional<SeleLimits> selection = GetSeleLimits(sheet);
    if (!selection) return;
    const bool beforeRow = command == kCmdHorizontalBreak;
    // A selection of whole columns names no row to break before, and one of whole rows names no
    // column, so either only beeps.
    if (beforeRow ? selection->FullCols : selection->FullRows) return MessageBeep();

    // The other coordinate stays 0, so the sheet is asked to grow only in the direction of the
    // break. With a selection from row index 40, GrowSheet gets (40, 0) and must succeed before
    // hRA[40] is touched. The mark sits on the row or column that follows the break, and a second
    // call removes it.
    const int row = beforeRow ? selection->row1 : 0, col = beforeRow ? 0 : selection->col1;
    if (!GrowSheet(sheet, row, col)) return;
    (beforeRow ? sheet->hRA[row] : sheet->hCA[col]).pgbreak.Toggle(PageBreak::Manual);
    LayoutChanged(hwnd);
}

void PrintArea(HWND hwnd) {
    SHEET* sheet = GetSheet(hwnd);
    const std::optional<SeleLimits> selection = GetSeleLimits(sheet);
    if (!selection || !GrowSheet(sheet, selection->row2, selection->col2)) return;
    SetPrintArea(sheet, selection->Cells());
    LayoutChanged(hwnd);
}

void FixPrintArea(HWND hwnd, SHEET* sheet, const RegionShift& shift) {
    // When the shift leaves no block, the all-zero rectangle is stored, a single cell, which
    // stands for no print area. The page breaks are fixed even if there was no area.
    if (const std::optional<RECT> area = GetPrintArea(sheet))
        SetPrintArea(sheet, ShiftedBlock(*area, shift).value_or(RECT{}));
    FixPageBreaks(hwnd);
}

void SetRepage(HWND hwnd) {
    const SheetWindow* before = GetSheetWindow(hwnd);
    if (!before) return;
    RepageChoice choice{before->pagination.Any(Pagination::Automatic),
                        before->pagination.Any(Pagination::Smart)};
    // The window is looked up again after the dialog, and `before` is not used past this point.
    if (RunDialog(kRepageDialog, hwnd, PrefsRepageProc, choice) != IDOK || !GetSheetWindow(hwnd)) return;

    SetNoUndo(hwnd);
    Flags<Pagination>& state = GetSheetWindow(hwnd)->pagination;
    state.Set(Pagination::Automatic, choice.automatic);
    state.Set(Pagination::Smart, choice.smart);
    SheetChanged(hwnd);
    // Pages are laid out again here only if the breaks were already marked as out of date.
    if (state.Any(Pagination::Stale)) FixPageBreaks(hwnd);
}
