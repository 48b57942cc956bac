// What the graph dialogs share.
#include "graphs/dialogs/dialog_fields.h"

#include "fuzzy/controls/colctrl.h"
#include "fuzzy/controls/misc.h"
#include "platform/controls.h"
#include "platform/rect.h"

// Small helpers that reach a dialog's controls by their ids: they fill and read texts, exchange
// values with swatches, and place or move controls. They keep no state of their own.
void ShowGraphText(HWND hDlg, int id, std::string_view text) {
    EditLimitText(GetDlgItem(hDlg, id), kMaxGraphText);
    SetDlgItemText(hDlg, id, text);
}

std::string ReadGraphText(HWND hDlg, int id) {
    // The edit's limit holds for typing, not for text set by the program, so the length is cut
    // here too. Empty text stays empty.
    return GetDlgItemText(hDlg, id).substr(0, kMaxGraphText);
}

void EnableDlgItems(HWND hDlg, std::initializer_list<int> ids, bool enable) {
    for (const int id : ids) EnableDlgItem(hDlg, id, enable);
}

LRESULT GetSwatch(HWND hDlg, int id) {
    // A swatch answers a WM_COMMAND message with its value as the result; what the bits mean
    // depends on the kind of swatch.
    return SendDlgItemMessage(hDlg, id, WM_COMMAND, kSwatchGet, 0);
}

void SetSwatch(HWND hDlg, int id, LPARAM value) {
    SendDlgItemMessage(hDlg, id, WM_COMMAND, kSwatchSet, value);
}

RECT DlgItemRect(HWND hDlg, int id) {
    return GetChildRect(GetDlgItem(hDlg, id));
}

void ShiftDlgItem(HWND hDlg, int id, int shftX, int shftY) {
    MoveWindow(GetDlgItem(hDlg, id), OffsetRect(DlgItemRect(hDlg, id), shftX, shftY));
}

void GrowDialog(HWND hDlg, int dx, int dy) {
    const RECT rect = GetWindowRect(hDlg);
    // Negative amounts shrink the dialog.
    MoveWindow(hDlg, {rect.left, rect.top, rect.right + dx, rect.bottom + dy});
    CenterWindow(hDlg);
}

HWND CreateOverFrame(HWND hDlg, int itmFrame, int itmNew, std::string_view className, void* data) {
    const HWND hwnd = CreateWindow({.className = className,
                                    .style = WS_CHILD | WS_VISIBLE | WS_BORDER,
                                    .rect = DlgItemRect(hDlg, itmFrame),
                                    .parent = hDlg,
                                    .id = itmNew});
    // Messages sent during CreateWindow arrive before this, so the class's procedure cannot find
    // `data` while it handles them.
    SetWindowData(hwnd, data);
    return hwnd;
}
