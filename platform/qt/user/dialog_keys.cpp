// The keyboard in a dialog: Tab, Enter, Escape, the arrows among radio buttons, and mnemonics.
#include "platform/controls.h"
#include "platform/qt/user/button.h"
#include "platform/qt/user/dialog_window.h"

namespace {

using namespace platform;

bool IsUsable(const Window& window) {
    return window.visible && window.enabled;
}

std::vector<std::shared_ptr<Button>> UsableRadios(const Button& member) {
    auto group = member.RadioGroup();
    std::erase_if(group, [](const auto& radio) { return !IsUsable(*radio); });
    return group;
}

// A group of radio buttons is one stop: its checked button, or else its first.
bool IsStop(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    if (!IsUsable(*window) || !window->IsTabStop()) return false;
    const auto button = FindWindow<Button>(hwnd);
    if (!button || !button->IsRadioButton() || button->Check()) return true;
    const auto group = UsableRadios(*button);
    return group.front() == button && std::ranges::none_of(group, &Button::Check);
}

void FocusAndClick(Button& button) {
    SetFocus(button.hwnd);
    button.Click();
}

bool MoveAmongRadios(HWND focus, int step) {
    const auto button = FindWindow<Button>(focus);
    if (!button || !button->IsRadioButton() || !IsUsable(*button)) return false;
    const auto group = UsableRadios(*button);
    const auto index = std::ranges::find(group, button) - group.begin();
    FocusAndClick(*group[(index + step + group.size()) % group.size()]);
    return true;
}

// The push button that has the focus, or else the default one.
void PressEnter(HWND dialog, HWND focus) {
    if (const auto focused = FindWindow<Button>(focus); focused && focused->IsPushButton())
        return focused->Click();
    for (const HWND child : GetChildWindows(dialog)) {
        const auto button = FindWindow<Button>(child);
        if (!button || button->Kind() != BS_DEFPUSHBUTTON) continue;
        if (IsUsable(*button)) button->Click();
        return;
    }
    SendMessage(dialog, WM_COMMAND, IDOK);
}

// A label passes the focus on to the control after it.
bool UseMnemonic(HWND dialog, int key) {
    for (const HWND child : GetChildWindows(dialog)) {
        const auto control = FindWindow<Control>(child);
        if (!control || !IsUsable(*control) || control->Mnemonic() != key) continue;
        if (const auto button = FindWindow<Button>(child))
            FocusAndClick(*button);
        else
            FocusTabStop(dialog, child, false);
        return true;
    }
    return false;
}

bool HandleKey(HWND dialog, const MSG& msg) {
    const int key = static_cast<int>(msg.wParam);
    if (msg.message == WM_SYSKEYDOWN) return UseMnemonic(dialog, key);
    if (msg.message != WM_KEYDOWN) return false;
    switch (key) {
        case VK_TAB: FocusTabStop(dialog, msg.hwnd, IsKeyDown(VK_SHIFT)); return true;
        case VK_RETURN: PressEnter(dialog, msg.hwnd); return true;
        case VK_ESCAPE: SendMessage(dialog, WM_COMMAND, IDCANCEL); return true;
        case VK_UP:
        case VK_LEFT: return MoveAmongRadios(msg.hwnd, -1);
        case VK_DOWN:
        case VK_RIGHT: return MoveAmongRadios(msg.hwnd, 1);
        default: return msg.character != 0 && FindWindow<Button>(msg.hwnd) && UseMnemonic(dialog, key);
    }
}

}  // namespace

void platform::FocusTabStop(HWND dialog, HWND from, bool backwards) {
    std::vector<HWND> order = GetChildWindows(dialog);
    if (backwards) std::ranges::reverse(order);
    if (const auto start = std::ranges::find(order, from); start != order.end())
        std::ranges::rotate(order, start + 1);
    const auto stop = std::ranges::find_if(order, IsStop);
    if (stop == order.end()) return;
    SetFocus(*stop);
    EditSetSel(*stop, 0, kEndOfText);
}

bool IsDialogMessage(HWND dialog, const MSG& msg) {
    if (!IsWithin(msg.hwnd, dialog)) return false;
    if (HandleKey(dialog, msg)) return true;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return true;
}
