// The Column Width and Row Height commands, and the dialog they share.
#include <cstdint>
#include <cstdlib>

#include "engine/sheet_window.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "resources/ids/formats.h"
#include "ui/format/format_change.h"
#include "ui/format/format_commands.h"

namespace {

// Asks for a column width or row height and stores it, in pixels, for the selected lines. SetSize
// runs the whole command: it finds the size the lines share, shows the dialog until the answer can
// be used, prepares undo and then stores. A Dimension holds what differs between columns and rows,
// with member pointers into SHEET, so that one set of functions serves both. The sign of a stored
// size matters throughout: positive is a fixed size, 0 hides the line, and negative marks the
// standard size.
struct Dimension {
    bool isWidth;
    int unit;  // the pixels in one unit of the dialog
    const char* name;
    const char* standardText;
    const char* allHiddenWarning;
    int* SHEET::*sizes;
    int SHEET::*count;
    int SHEET::*standard;
};

constexpr Dimension kWidths{true,
                            5,
                            "Column Width",
                            "Standard Width",
                            "All columns can not be hidden (zero width).",
                            &SHEET::hCWd,
                            &SHEET::Cols,
                            &SHEET::StdColWd};
constexpr Dimension kHeights{false,
                             1,
                             "Row Height",
                             "Standard Height",
                             "All rows can not be hidden (zero height).",
                             &SHEET::hRHt,
                             &SHEET::Rows,
                             &SHEET::StdRowHt};

// The selected columns, or rows.
struct Lines {
    int first, last;
    bool all;
};

// The flags cross over: a selection of full rows takes in every column, and one of full columns
// takes in every row.
Lines SelectedLines(const Dimension& dimension, const SeleLimits& limits) {
    return dimension.isWidth ? Lines{limits.col1, limits.col2, limits.FullRows}
                             : Lines{limits.row1, limits.row2, limits.FullCols};
}

// As it is stored; 0 when the lines differ.
int CommonSize(const SHEET& sheet, const Dimension& dimension, const Lines& lines) {
    // Lines beyond the count have no entry in the array. They are taken as standard, with the same
    // negative sign as a stored one, so they compare equal to standard lines inside the sheet.
    const auto stored = [&](int i) {
        return i < sheet.*dimension.count ? (sheet.*dimension.sizes)[i] : -(sheet.*dimension.standard);
    };
    for (int i = lines.first; i < lines.last; ++i) {
        // Hidden lines also give 0, so they open the dialog with an empty field just as differing
        // ones do.
        if (stored(i) != stored(lines.last)) return 0;
    }
    return stored(lines.last);
}

struct SizeDialog {
    const Dimension& dimension;
    int defWH;                // the common size
    std::optional<int> size;  // the answer in pixels; none for the standard size

    // The sign is only a mark, so it is dropped. With 5 pixels to a unit, a stored 65 or -65 shows
    // as 13, and 67 shows as 13 too, since the division rounds down.
    int Shown() const { return std::abs(defWH) / dimension.unit; }
};

void ShowSize(HWND hDlg, const SizeDialog& dialog) {
    SetDlgItemText(hDlg, kSizeLabel, std::string(dialog.dimension.name) + ":");
    SetDlgItemText(hDlg, kSizeStandard, dialog.dimension.standardText);
    if (dialog.defWH != 0) SetDlgItemInt(hDlg, kSizeEdit, dialog.Shown());
    CheckDlgButton(hDlg, kSizeStandard, dialog.defWH < 0);
    FocusDlgItem(hDlg, kSizeEdit);
}

void OnSizeTyped(HWND hDlg, const SizeDialog& dialog) {
    const std::optional<int> typed = GetDlgItemInt(hDlg, kSizeEdit);
    // While the lines have the standard size, the box follows the field: with 13 as standard,
    // typing 14 clears it and typing 13 ticks it again. A field without a number leaves the box
    // alone.
    if (typed && dialog.defWH < 0) CheckDlgButton(hDlg, kSizeStandard, typed == dialog.Shown());
}

void OnStandardClicked(HWND hDlg, const SizeDialog& dialog) {
    if (!IsDlgButtonChecked(hDlg, kSizeStandard)) return;
    // The dialog knows the standard only when the lines already have it. In other cases the field
    // is emptied, so that no other size stands beside the ticked box.
    SetDlgItemText(hDlg, kSizeEdit, dialog.defWH < 0 ? std::to_string(dialog.Shown()) : "");
}

void AcceptSize(HWND hDlg, SizeDialog& dialog) {
    // The same state is used again when the dialog reopens, so an answer from the last round must
    // not survive.
    dialog.size.reset();
    if (!IsDlgButtonChecked(hDlg, kSizeStandard)) {
        // An empty or unreadable field becomes -1 and is refused by the same test as a negative
        // number. The upper limit is checked before multiplying: for widths it is 32767 / 5 = 6553
        // units, which gives 32765 pixels.
        const int units = GetDlgItemInt(hDlg, kSizeEdit).value_or(-1);
        if (units < 0 || units > INT16_MAX / dialog.dimension.unit) {
            return RefuseField(hDlg, kSizeEdit,
                               std::string("Invalid ") + dialog.dimension.name + " Specified");
        }
        dialog.size = units * dialog.dimension.unit;
    }
    EndDialog(hDlg, IDOK);
}

bool SWdHtProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    SizeDialog& dialog = DialogState<SizeDialog>(hDlg);
    if (message == WM_INITDIALOG) ShowSize(hDlg, dialog);
    // WM_INITDIALOG ends here too; false tells Windows to keep the focus that ShowSize has set.
    if (message != WM_COMMAND) return false;
    switch (wParam) {
        case kSizeEdit:
            if (NotificationCode(lParam) == EN_UPDATE) OnSizeTyped(hDlg, dialog);
            break;
        case kSizeStandard: OnStandardClicked(hDlg, dialog); break;
        case IDOK: AcceptSize(hDlg, dialog); break;
        case IDCANCEL: EndDialog(hDlg, IDCANCEL); break;
    }
    return true;
}

bool AskForSize(HWND hwnd, SizeDialog& dialog, const Lines& lines) {
    while (RunDialog(kSizeDialog, hwnd, SWdHtProc, dialog) == IDOK) {
        // A missing size, meaning the standard, also differs from 0 and passes. Only an explicit 0
        // for all lines is turned down, and the dialog then opens again.
        if (dialog.size != 0 || !lines.all) return true;
        MessageBox(hwnd, dialog.dimension.allHiddenWarning, "", MB_ICONEXCLAMATION);
    }
    return false;
}

// A size for the whole sheet becomes its standard. Columns then have that; rows are fixed at it, since a
// standard row would grow with its texts.
void StoreSize(SHEET& sheet, const Dimension& dimension, const SeleLimits& limits, std::optional<int> size) {
    const Lines lines = SelectedLines(dimension, limits);
    // The sheet must reach the last selected line before the fill below writes there. The other
    // direction is passed as 0, as it needs no growth.
    if (!GrowSheet(&sheet, dimension.isWidth ? 0 : lines.last, dimension.isWidth ? lines.last : 0)) return;
    if (size && limits.IsWholeSheet()) {
        sheet.*dimension.standard = *size;
        // With 80 for the whole sheet, the standard becomes 80 and each selected column is stored
        // as -80. For rows the size is kept, so that they are stored as 80.
        if (dimension.isWidth) size.reset();
    }
    // Fetched only after GrowSheet, which may have given the sheet another array.
    int* sizes = sheet.*dimension.sizes;
    std::fill(sizes + lines.first, sizes + lines.last + 1, size.value_or(-(sheet.*dimension.standard)));
}

void SetSize(HWND hwnd, const Dimension& dimension) {
    const std::optional<SeleLimits> before = GetSeleLimits(GetSheet(hwnd));
    if (!before) return;
    const Lines lines = SelectedLines(dimension, *before);
    SizeDialog dialog{dimension, CommonSize(*GetSheet(hwnd), dimension, lines)};
    // Undo is prepared after the user has agreed and before the sheet is touched. If that fails,
    // nothing is changed.
    if (!AskForSize(hwnd, dialog, lines) || !SetFormatUndo(hwnd, dimension.name)) return;
    // Sheet and limits are fetched again, since the dialog and the undo step have run since the
    // first look.
    const FormatTarget target{hwnd, GetSheet(hwnd), *GetSeleLimits(GetSheet(hwnd))};
    StoreSize(*target.sheet, dimension, target.limits, dialog.size);
    EndFormatChange(target, Relayout::RowsAndPages);
}

}  // namespace

void SetColWidth(HWND hwnd) {
    SetSize(hwnd, kWidths);
}

void SetRowHeight(HWND hwnd) {
    SetSize(hwnd, kHeights);
}
