// The dialogs in which a swatch's value is chosen. Those for lines and fills are rows of swatches themselves.
#include <cstdint>
#include <span>

#include "fuzzy/controls/colctrl.h"
#include "fuzzy/controls/swatch.h"
#include "platform/common_dialogs.h"
#include "platform/dialog.h"
#include "platform/gdi_objects.h"
#include "platform/paint.h"
#include "resources/ids/swatches.h"

namespace {

// The state of one run of a dialog. PickSwatchValue fills it in, the dialog procedure changes it
// through DialogState, and the result is read from it after IDOK.
struct Picker {
    std::span<const PickerCell> cells;
    int style;  // that of the selected cell, once there is one
    int width = 0;
    bool hasSelection = false;
};

// Writes the selection straight into the cells' window data. A style that no cell has clears their
// flags and leaves hasSelection alone, so a picker opened with an unknown style still counts as
// having no selection.
void SelectCell(HWND hDlg, Picker& picker, int style) {
    picker.style = style;
    for (const PickerCell& cell : picker.cells) {
        const HWND hwnd = GetDlgItem(hDlg, cell.id);
        Swatch* swatch = WindowData<Swatch>(hwnd);
        if (!swatch) continue;
        swatch->selected = cell.style == style;
        InvalidateWindow(hwnd, true);
        if (!swatch->selected) continue;
        picker.hasSelection = true;
        SetFocus(hwnd);
    }
}

// What both pickers do with a click on a cell, and with Cancel.
bool OnCommonCommand(HWND hDlg, Picker& picker, int id) {
    if (id == IDCANCEL) EndDialog(hDlg, IDCANCEL);
    for (const PickerCell& cell : picker.cells) {
        if (cell.id == id) SelectCell(hDlg, picker, cell.style);
    }
    return true;
}

bool BrushPickerProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    Picker& picker = DialogState<Picker>(hDlg);
    if (message == WM_INITDIALOG) {
        // The cells must exist before SelectCell runs, because it marks them in their window data.
        for (const PickerCell& cell : picker.cells) NewBshCtrl(hDlg, cell.frameId, cell.id, cell.style, true);
        SelectCell(hDlg, picker, picker.style);
        return true;
    }
    if (message != WM_COMMAND) return false;
    if (wParam != IDOK) return OnCommonCommand(hDlg, picker, wParam);
    // With no cell selected the style is one that the picker does not offer, so OK means a solid
    // fill.
    if (!picker.hasSelection) picker.style = kFillSolid;
    EndDialog(hDlg, IDOK);
    return true;
}

// Only a solid line has a width.
void EnableWidth(HWND hDlg, const Picker& picker) {
    for (const int id : {kPenWidthEdit, kPenWidthLabel}) EnableDlgItem(hDlg, id, picker.style == PS_SOLID);
}

void AcceptPen(HWND hDlg, Picker& picker) {
    if (!picker.hasSelection) picker.style = PS_SOLID;
    // A field that holds no number becomes -1, which the range check below refuses. The other
    // styles take 0 and pass it, whatever the field says.
    picker.width = picker.style == PS_SOLID ? GetDlgItemInt(hDlg, kPenWidthEdit).value_or(-1) : 0;
    // The width travels in the high word and is read back as signed, so 32767 is the largest that
    // survives: 40000 would return as -25536. A refusal leaves the dialog open.
    if (picker.width < 0 || picker.width > INT16_MAX) {
        return RefuseField(hDlg, kPenWidthEdit, "Invalid Pen Width Specified");
    }
    EndDialog(hDlg, IDOK);
}

bool PenPickerProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    Picker& picker = DialogState<Picker>(hDlg);
    if (message == WM_INITDIALOG) {
        // The samples get width 0; the width under choice appears in the edit field alone.
        for (const PickerCell& cell : picker.cells)
            NewPenCtrl(hDlg, cell.frameId, cell.id, cell.style, 0, true);
        SetDlgItemInt(hDlg, kPenWidthEdit, picker.width);
        SelectCell(hDlg, picker, picker.style);
    } else if (message != WM_COMMAND) {
        return false;
    } else if (wParam == IDOK) {
        AcceptPen(hDlg, picker);
    } else {
        OnCommonCommand(hDlg, picker, wParam);
    }
    // Reached after the start and after each command, since either may have changed the selected
    // style.
    EnableWidth(hDlg, picker);
    return true;
}

}  // namespace

std::optional<LPARAM> PickSwatchValue(HWND hwnd, const Swatch& swatch) {
    if (swatch.kind == SwatchKind::Colour) {
        return ChooseColor(GetParent(hwnd), "Choose a Color", static_cast<COLORREF>(swatch.value));
    }
    if (swatch.kind == SwatchKind::Brush) {
        // Starts from the swatch's present style, so that its cell opens selected.
        Picker picker{kBrushCells, SignedLow(swatch.value)};
        if (RunDialog(kSelectBrushDialog, hwnd, BrushPickerProc, picker) != IDOK) return std::nullopt;
        return picker.style;
    }
    Picker picker{kPenCells, SignedLow(swatch.value), SignedHigh(swatch.value)};
    if (RunDialog(kSelectPenDialog, hwnd, PenPickerProc, picker) != IDOK) return std::nullopt;
    // Packed as NewPenCtrl packs it: a solid line, style 0, of width 3 gives 0x00030000.
    return MAKELONG(picker.style, picker.width);
}
