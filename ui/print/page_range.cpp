/*
 * Shows a modal dialog that edits a PageRange owned by AskPageRange. The range fills the fields
 * when the dialog opens and is overwritten when OK finds the input valid, so Cancel or a refused
 * field leaves it as it was. The two page fields are enabled and read only while the button for
 * some pages is checked.
 */
#include "ui/print/page_range.h"

#include <algorithm>
#include <climits>

#include "platform/dialog.h"
#include "platform/text.h"
#include "resources/ids/print.h"
#include "ui/print/printer.h"

namespace {

constexpr int kHighestTypedPage = 32767;

bool WantsSomePages(HWND dialog) {
    return IsDlgButtonChecked(dialog, kIdSomePages) == BST_CHECKED;
}

void EnablePageFields(HWND dialog) {
    EnableDlgItem(dialog, kIdFromPage, WantsSomePages(dialog));
    EnableDlgItem(dialog, kIdToPage, WantsSomePages(dialog));
}

void ShowRange(HWND dialog, const PageRange& range) {
    SetDlgItemText(dialog, kIdPrinterName, prtDevice);
    SetDlgItemInt(dialog, kIdFromPage, range.StartPg);
    // A longer range is cut to the highest number that ReadPage takes, so the proposed value is
    // itself valid.
    SetDlgItemInt(dialog, kIdToPage, std::min(range.EndPg, kHighestTypedPage));
    CheckDlgButton(dialog, kIdAllPages, BST_CHECKED);
    EnablePageFields(dialog);
}

std::optional<int> ReadPage(HWND dialog, int id, int lowest, const char* complaint) {
    const std::optional<int> page = GetDlgItemInt(dialog, id);
    const bool hasSign = Trim(GetDlgItemText(dialog, id)).starts_with('+');
    // A leading plus is refused even if the number would pass. For the second field `lowest` is
    // the first page, so 5 to 3 is refused.
    if (page && !hasSign && *page >= lowest && *page <= kHighestTypedPage) return page;
    RefuseField(dialog, id, complaint);
    return std::nullopt;
}

std::optional<PageRange> ReadRange(HWND dialog) {
    // The open end lies beyond any last page.
    if (!WantsSomePages(dialog)) return PageRange{1, INT_MAX};
    const auto from = ReadPage(dialog, kIdFromPage, 1, "Invalid 'From' page specified");
    // Read only once the first field has passed, so the user gets one complaint at a time.
    const auto to = from ? ReadPage(dialog, kIdToPage, *from, "Invalid 'To' page specified") : std::nullopt;
    return to ? std::optional(PageRange{*from, *to}) : std::nullopt;
}

void Accept(HWND dialog) {
    const std::optional<PageRange> range = ReadRange(dialog);
    if (!range) return;
    DialogState<PageRange>(dialog) = *range;
    EndDialog(dialog, IDOK);
}

bool PrtPrepProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) ShowRange(dialog, DialogState<PageRange>(dialog));
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    // The whole of wParam is compared, so a notification with a nonzero code in the high word
    // falls to the default.
    switch (wParam) {
        case kIdAllPages:
        case kIdSomePages: EnablePageFields(dialog); return true;
        case IDOK: Accept(dialog); return true;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return true;
        default: return false;
    }
}

}  // namespace

std::optional<PageRange> AskPageRange(HWND hwnd, int pageCount) {
    PageRange range{1, pageCount};
    return RunDialog(kPrintRangeDialog, hwnd, PrtPrepProc, range) == IDOK ? std::optional(range)
                                                                          : std::nullopt;
}
