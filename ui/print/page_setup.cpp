// The Page Setup dialog: the margins, and what is printed besides the cells.
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "resources/ids/print.h"
#include "ui/print/commands.h"
#include "ui/print/print_setup.h"

namespace {

constexpr int kLongestMarginText = 64;

// In the order in which they are checked.
constexpr struct {
    int id;
    double PTPARAM::*inches;
} kMargins[] = {{kIdMarginLeft, &PTPARAM::left},
                {kIdMarginRight, &PTPARAM::right},
                {kIdMarginTop, &PTPARAM::top},
                {kIdMarginBottom, &PTPARAM::bottom}};

// With `checkedWhenSet` false the box shows the opposite of its flag: clipping is checked when
// ObjectsUnclipped is clear.
constexpr struct {
    int id;
    Flags<PrintFormat> bits;
    bool checkedWhenSet = true;
} kOptions[] = {{kIdPageHeadings, PrintFormat::PageHeadings},
                {kIdClipObjects, PrintFormat::ObjectsUnclipped, false},
                {kIdRowColumnHeadings, PrintFormat::RowHeadings | PrintFormat::ColumnHeadings},
                {kIdPrintGridlines, PrintFormat::Gridlines}};

void ShowParams(HWND dialog, const PTPARAM& params) {
    for (const auto& margin : kMargins) {
        EditLimitText(GetDlgItem(dialog, margin.id), kLongestMarginText);
        // Two decimals are shown, and OK reads the text back: a margin of 1.256 becomes 1.26 even
        // if nobody touches it.
        SetDlgItemText(dialog, margin.id, Sprintf("%.2f", params.*margin.inches));
    }
    // One of several bits is enough to check a box. A sheet with row headings alone shows the
    // headings box checked, and OK then sets both bits.
    for (const auto& option : kOptions)
        CheckDlgButton(dialog, option.id, params.format.Any(option.bits) == option.checkedWhenSet);
}

// Stops at the first bad margin. Margins read before it are already in `params`, which is only the
// dialog's working copy.
bool ReadParams(HWND dialog, PTPARAM& params) {
    for (const auto& margin : kMargins) {
        const std::optional<double> inches = ParseDouble(GetDlgItemText(dialog, margin.id));
        if (!inches || !IsValidMargin(*inches)) {
            RefuseField(dialog, margin.id, "Invalid margins specified");
            return false;
        }
        params.*margin.inches = *inches;
    }
    // Starting from no flags, the result comes from the boxes alone.
    params.format = {};
    for (const auto& option : kOptions)
        params.format.Set(option.bits,
                          (IsDlgButtonChecked(dialog, option.id) == BST_CHECKED) == option.checkedWhenSet);
    return true;
}

bool PageSetupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        ShowParams(dialog, DialogState<PTPARAM>(dialog));
        return true;
    }
    if (message != WM_COMMAND) return false;
    // ReadParams runs only for OK. When it refuses a field, the dialog stays open for another try.
    if (wParam == IDCANCEL || (wParam == IDOK && ReadParams(dialog, DialogState<PTPARAM>(dialog))))
        EndDialog(dialog, static_cast<int>(wParam));
    return true;
}

}  // namespace

bool PageSetup(HWND hwnd) {
    if (!GetSheet(hwnd)) return false;
    // The dialog edits a copy, so Cancel needs no undoing.
    PTPARAM gPrtParam = GetSheet(hwnd)->PrtParam;
    const int answer = RunDialog(kPageSetupDialog, hwnd, PageSetupProc, gPrtParam);
    // The sheet is looked up again because the window may have changed while the dialog was open.
    if (SHEET* sheet = GetSheet(hwnd); sheet && answer == IDOK) {
        sheet->PrtParam = gPrtParam;
        SheetChanged(hwnd);
    }
    // Cancel counts as success; only a window without a sheet or a dialog that failed gives false.
    return answer != kDialogFailed;
}
