// Turns queued keys and clicks into messages, at the moment when the program asks for them.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/mdi.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/class_window.h"
#include "platform/qt/user/focus.h"
#include "platform/qt/user/key_codes.h"
#include "platform/qt/user/queue.h"

namespace {

using namespace platform;

// Both directions search from the top, so of two rows with the same virtual key the upper one
// decides the way back: VK_TAB becomes Key_Tab, not Key_Backtab, and VK_RETURN becomes Key_Return,
// not Key_Enter.
constexpr std::pair<int, int> kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},      {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},     {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}};
constexpr int kFunctionKeys = 12;

// Follows the input the program has taken, not the keyboard itself, so that IsKeyDown agrees with
// the message in hand when several are waiting.
Qt::KeyboardModifiers heldModifiers;

// Both Qt and the program name these keys by their character.
bool IsLetterOrDigitKey(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

char CharacterOf(const KeyInput& input, int key) {
    if (!input.pressed || input.modifiers & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    // These give their own code as the character, whatever text came with the key.
    if (key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE)
        return static_cast<char>(key);
    if (input.text.isEmpty() || input.text.front().category() == QChar::Other_Control) return 0;
    return FromQString(input.text).front();
}

WPARAM MouseFlags(const MouseInput& input) {
    return (input.buttons & Qt::LeftButton ? MK_LBUTTON : 0) |

           (input.modifiers & Qt::ShiftModifier ? MK_SHIFT : 0) |
           (input.modifiers & Qt::ControlModifier ? MK_CONTROL : 0);
}

UINT MouseMessage(UINT message, HWND target) {
    const auto window = FindWindow<ClassWindow>(target);
    // A class that has not asked for double clicks gets a second press instead, so that fast
    // clicking loses none.
    const bool wantsDoubleClicks = window && window->windowClass.style & CS_DBLCLKS;
    return message == WM_LBUTTONDBLCLK && !wantsDoubleClicks ? WM_LBUTTONDOWN : message;
}

void TakeMouse(const MouseInput& input) {
    heldModifiers = input.modifiers;
    if (input.message == WM_MOUSEMOVE) ForgetCursor();
    // The window clicked need not be a document, since MDIActivate ignores a parent that is no MDI
    // client.
    if (input.message == WM_LBUTTONDOWN && !GetCapture() && TakesInput(input.hwnd))
        MDIActivate(GetParent(input.hwnd), input.hwnd);
}

// Null means that the keys are the program's. A menu bar counts only while one of its actions is
// active, because it may have the focus without being in use.
QWidget* QtKeyboardTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->focusWidget() ? modal->focusWidget() : modal;
    auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    return bar && bar->activeAction() ? bar : nullptr;
}

}  // namespace

namespace platform {

int ToVirtualKey(int qtKey) {
    if (IsLetterOrDigitKey(qtKey)) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys) return VK_F1 + (qtKey - Qt::Key_F1);
    const auto* found = std::ranges::find(kKeys, qtKey, &std::pair<int, int>::first);
    // An unknown key is not lost: it goes on as VK_PACKET, and its text is in the message's
    // character.
    return found == std::end(kKeys) ? VK_PACKET : found->second;
}

int ToQtKey(int virtualKey) {
    if (IsLetterOrDigitKey(virtualKey)) return virtualKey;
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + kFunctionKeys) return Qt::Key_F1 + (virtualKey - VK_F1);
    const auto* found = std::ranges::find(kKeys, virtualKey, &std::pair<int, int>::second);
    return found == std::end(kKeys) ? Qt::Key_unknown : found->first;
}

Qt::KeyboardModifiers HeldModifiers() {
    return heldModifiers;
}

// With take false this is only a look ahead, and changes nothing.
std::optional<MSG> MessageFor(const KeyInput& input, bool take) {
    if (take) heldModifiers = input.modifiers;
    const HWND target = GetFocus() ? GetFocus() : ActiveTopLevel();
    if (!TakesInput(target)) return std::nullopt;
    const int key = ToVirtualKey(input.key);
    const UINT message = !input.pressed                      ? WM_KEYUP
                         : input.modifiers & Qt::AltModifier ? WM_SYSKEYDOWN
                                                             : WM_KEYDOWN;
    return MSG{target, message, static_cast<WPARAM>(key), 0, CharacterOf(input, key)};
}

std::optional<MSG> MessageFor(const MouseInput& input, bool take) {
    // This comes before the target is chosen, because activating a document sends messages whose
    // handlers may change the capture.
    if (take) TakeMouse(input);
    const HWND target = GetCapture() ? GetCapture() : input.hwnd;
    if (!TakesInput(target)) return std::nullopt;
    // The point is relative to the window under the mouse and is carried over to the one with the
    // capture. If that one starts 100 to the right, x = 30 becomes -70.
    const POINT point =
        ScreenToClient(target, ClientToScreen(input.hwnd, {input.point.x(), input.point.y()}));
    return MSG{target, MouseMessage(input.message, target), MouseFlags(input), MAKELONG(point.x, point.y)};
}

bool QtHasKeyboard() {
    return QtKeyboardTarget();
}

void SendKeyToQt(const KeyInput& input) {
    QKeyEvent event(input.pressed ? QEvent::KeyPress : QEvent::KeyRelease, input.key, input.modifiers,
                    input.text);
    // The input filter queues only the keys that reach a QWindow, so this one, sent straight to a
    // widget, does not come round again.
    if (QWidget* target = QtKeyboardTarget()) QCoreApplication::sendEvent(target, &event);
}

}  // namespace platform

bool IsKeyDown(int key) {
    switch (key) {
        case VK_SHIFT: return heldModifiers & Qt::ShiftModifier;
        case VK_CONTROL: return heldModifiers & Qt::ControlModifier;
        case VK_MENU: return heldModifiers & Qt::AltModifier;
        default: return false;
    }
}
