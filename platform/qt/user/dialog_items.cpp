// A dialog's controls by their ids.
#include <climits>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/qt/user/button.h"
#include "platform/text.h"

using platform::Button;
using platform::FindWindow;

HWND GetDlgItem(HWND dialog, int id) {
    for (const HWND child : GetChildWindows(dialog))
        if (GetDlgCtrlID(child) == id) return child;
    return {};
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

void EnableDlgItem(HWND dialog, int id, bool enable) {
    EnableWindow(GetDlgItem(dialog, id), enable);
}

void ShowDlgItem(HWND dialog, int id, bool show) {
    ShowWindow(GetDlgItem(dialog, id), show ? SW_SHOW : SW_HIDE);
}

void FocusDlgItem(HWND dialog, int id) {
    const HWND item = GetDlgItem(dialog, id);
    if (item) SetFocus(item);
    EditSetSel(item, 0, kEndOfText);
}

void SetDlgItemText(HWND dialog, int id, std::string_view text) {
    SetWindowText(GetDlgItem(dialog, id), text);
}

std::string GetDlgItemText(HWND dialog, int id) {
    return GetWindowText(GetDlgItem(dialog, id));
}

void SetDlgItemInt(HWND dialog, int id, int value) {
    SetDlgItemText(dialog, id, std::to_string(value));
}

std::optional<int> GetDlgItemInt(HWND dialog, int id) {
    const std::optional<long long> value = ParseInteger(GetDlgItemText(dialog, id));
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

void CheckDlgButton(HWND dialog, int id, int state) {
    if (const auto button = FindWindow<Button>(GetDlgItem(dialog, id))) button->SetCheck(state);
}

int IsDlgButtonChecked(HWND dialog, int id) {
    const auto button = FindWindow<Button>(GetDlgItem(dialog, id));
    return button ? button->Check() : BST_UNCHECKED;
}

void CheckRadioButton(HWND dialog, int firstId, int lastId, int id) {
    for (const HWND child : GetChildWindows(dialog)) {
        const auto button = FindWindow<Button>(child);
        if (button && button->IsRadioButton() && button->id >= firstId && button->id <= lastId)
            button->SetCheck(button->id == id);
    }
}

void RefuseField(HWND dialog, int id, std::string_view message) {
    MessageBox(dialog, message, "", MB_ICONEXCLAMATION);
    FocusDlgItem(dialog, id);
}
