// The Calculation Preferences dialog.
#include "engine/host.h"
#include "engine/recalc.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "platform/dialog.h"
#include "resources/ids/sheet.h"

namespace {

// Lets the user choose the calculation flags of a sheet and puts them into effect. kSettings ties
// each button to a flag; ShowSettings reads the table from flags to buttons, and ReadSettings from
// buttons to flags. The dialog works on a copy owned by SetAutocalc, which changes the window and
// recalculates only after OK.
struct Setting {
    int id;
    SheetFlag flag;
    bool whenChecked;  // what the flag is then
};

constexpr Setting kSettings[] = {
    {kIdAutomaticCalc, SheetFlag::AutoCalc, true},
    {kIdManualCalc, SheetFlag::AutoCalc, false},
    {kIdCalcBeforeSave, SheetFlag::CalcBeforeSave, true},
    {kIdUpdateExtRefs, SheetFlag::UpdateExtRefs, true},
    {kIdCircularCheck, SheetFlag::NoCircularCheck, false},
    {kIdReportTimeouts, SheetFlag::NoTimeoutReport, false},
};

void EnableCalcBeforeSave(HWND dialog) {
    EnableDlgItem(dialog, kIdCalcBeforeSave, IsDlgButtonChecked(dialog, kIdManualCalc));
}

void ShowSettings(HWND dialog, Flags<SheetFlag> flags) {
    for (const Setting& setting : kSettings) {
        CheckDlgButton(dialog, setting.id, flags.Any(setting.flag) == setting.whenChecked);
    }
    EnableCalcBeforeSave(dialog);
}

Flags<SheetFlag> ReadSettings(HWND dialog) {
    Flags<SheetFlag> flags;
    for (const Setting& setting : kSettings) {
        const bool checked = IsDlgButtonChecked(dialog, setting.id);
        // A checked kIdCircularCheck gives true == false, so NoCircularCheck stays off. The
        // automatic and manual buttons share AutoCalc and agree: with automatic chosen, true ==
        // true and false == false both set it.
        flags.Set(setting.flag, checked == setting.whenChecked);
    }
    return flags;
}

bool SACalcProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    auto& flags = DialogState<Flags<SheetFlag>>(dialog);
    if (message == WM_INITDIALOG) ShowSettings(dialog, flags);
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    switch (wParam) {
        case kIdAutomaticCalc:
        case kIdManualCalc: EnableCalcBeforeSave(dialog); return true;
        // Only OK writes the copy; both buttons then close the dialog.
        case IDOK: flags = ReadSettings(dialog); [[fallthrough]];
        case IDCANCEL: EndDialog(dialog, static_cast<int>(wParam)); return true;
        default: return false;
    }
}

}  // namespace

bool ChecksCircularRefs(HWND hwnd) {
    const SheetWindow* window = GetSheetWindow(hwnd);
    return !window || !window->flags.Any(SheetFlag::NoCircularCheck);
}

void SetAutocalc(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return;
    Flags<SheetFlag> chosen = window->flags;
    // The window can be closed while the dialog runs its message loop, so it is looked up again
    // before `window` is used.
    if (RunDialog(kCalcPrefsDialog, hwnd, SACalcProc, chosen) != IDOK || !GetSheetWindow(hwnd)) return;

    SetNoUndo(hwnd);
    // `chosen` now holds nothing but flags from the dialog. Clearing the old settings first lets
    // an unchecked one go off, while the window's other flags survive.
    window->flags.Clear(kCalcSettings | SheetFlag::PassRunning);
    window->flags.Set(chosen);
    SheetChanged(hwnd);
    const bool updateLinks = chosen.Any(SheetFlag::UpdateExtRefs);
    updateLinks ? LinkSheetExtLinks(hwnd) : DropSheetExtLinks(hwnd);
    if (chosen.Any(SheetFlag::AutoCalc)) {
        CalcAll(hwnd, true, false);
    } else if (updateLinks) {
        // CalcAll takes linked formulas too, so this pass is needed only under manual calculation.
        CalcExtRefs(hwnd, true);
    }
}
