/*
 * Does what the controls have in common: it turns font and key messages into calls on the widget
 * or on a control's own hooks, and picks the control for a class name.
 */
#include "platform/qt/user/control.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/controls.h"
#include "platform/message_queue.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/key_codes.h"
#include "platform/text.h"

namespace platform {

LRESULT Control::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFONT) widget->setFont(ToQFont(static_cast<HFONT>(wParam)));
    if (message == WM_KEYDOWN) OnKeyDown(static_cast<int>(wParam));
    if (message == WM_CHAR) OnChar(static_cast<char>(wParam));
    // The base class sees the message too, even when a hook has acted on it.
    return Window::Handle(message, wParam, lParam);
}

// Outside a dialog, buttons leave the keyboard with the window that they serve.
bool Control::TakesFocusOnClick() const {
    return IsTabStop() && FindWindow(parent)->IsDialog();
}

void Control::ReplayKey(int key, const QString& typed) const {
    QKeyEvent event(QEvent::KeyPress, ToQtKey(key), HeldModifiers(), typed);
    // The cast is needed because event is public in QObject but protected in QWidget; being
    // virtual, it still reaches the widget's own version.
    static_cast<QObject*>(client)->event(&event);  // not sendEvent, which would pass it on to the parents
}

int Control::MnemonicOfText() const {
    // In "Save && E&xit" the doubled mark at 5 is skipped whole, and the one at 9 gives "X". A
    // mark at the very end gives 0.
    for (size_t at = text.find('&'); at != text.npos && at + 1 < text.size(); at = text.find('&', at + 2))
        if (text[at + 1] != '&') return ToUpper(text[at + 1]);
    return 0;
}

std::shared_ptr<Window> MakeControl(std::string_view className, DWORD style) {
    if (EqualsNoCase(className, "Button"))
        return (style & kKindBits) == BS_GROUPBOX ? MakeStatic(true) : MakeButton();
    if (EqualsNoCase(className, "Static")) return MakeStatic(false);
    if (EqualsNoCase(className, "Edit")) return MakeEdit(style & ES_MULTILINE);
    if (EqualsNoCase(className, "ListBox")) return MakeList(false);
    if (EqualsNoCase(className, "ComboBox")) return MakeList(true);
    return EqualsNoCase(className, "ScrollBar") ? MakeScrollBar() : nullptr;
}

}  // namespace platform

void SetWindowFont(HWND control, HFONT font) {
    SendMessage(control, WM_SETFONT, font);
}
