// Takes the desktop's input off Qt before any widget or shortcut sees it.
#include <QApplication>
#include <QKeyEvent>
#include <QThread>
#include <QWindow>

#include "platform/menu.h"
#include "platform/qt/printer_watch.h"
#include "platform/qt/user/class_window.h"
#include "platform/qt/user/control.h"
#include "platform/qt/user/focus.h"
#include "platform/qt/user/queue.h"
#include "platform/scroll_bar.h"

namespace platform {
namespace {

bool IsProgramWindow(const QObject* receiver) {
    return std::ranges::any_of(
        TopLevelWindows(), [=](HWND hwnd) { return FindWindow(hwnd)->widget->windowHandle() == receiver; });
}

// A key for one of Qt's menus or dialogs must not overtake those that are waiting, unless Qt is running a
// loop of its own, in which nobody reads the queue.
bool IsForQueue(const QObject* receiver) {
    if (!receiver->isWindowType()) return false;
    if (!QtHasKeyboard()) return IsProgramWindow(receiver);
    return IsInputWaiting() && QThread::currentThread()->loopLevel() == 0;
}

bool FilterKey(QObject* receiver, QKeyEvent& event) {
    if (!IsForQueue(receiver)) return false;
    // Programs that type for the user end a line with the Linefeed key, for which Qt has no code.
    const int key = event.text() == "\n" && !event.modifiers() ? Qt::Key_Return : event.key();
    if (event.type() != QEvent::ShortcutOverride)
        QueueInput(KeyInput{event.type() == QEvent::KeyPress, key, event.modifiers(), event.text()});
    event.accept();
    return true;
}

// What dead keys and input methods compose.
bool FilterComposedText(const QInputMethodEvent& event) {
    for (const char32_t character : event.commitString().toUcs4())
        QueueInput(KeyInput{true, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1)});
    return true;
}

std::optional<UINT> MouseMessage(const QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove) return WM_MOUSEMOVE;
    if (event.button() != Qt::LeftButton) return std::nullopt;
    if (event.type() == QEvent::MouseButtonPress) return WM_LBUTTONDOWN;
    return event.type() == QEvent::MouseButtonRelease ? WM_LBUTTONUP : WM_LBUTTONDBLCLK;
}

// Qt's widgets work the mouse themselves. True when this one is to be kept from it.
bool PrepareWidget(HWND hwnd, const QMouseEvent& event) {
    const auto control = FindWindow<Control>(hwnd);
    if (!TakesInput(hwnd) || (control && event.button() == Qt::MiddleButton))
        return event.type() != QEvent::MouseButtonRelease || control;
    if (control && event.type() == QEvent::MouseButtonPress && control->TakesFocusOnClick()) SetFocus(hwnd);
    return false;
}

bool FilterMouse(QWidget& widget, HWND hwnd, QMouseEvent& event) {
    // A click on a blocked window leads to the one that blocks it.
    if (event.type() == QEvent::MouseButtonPress && !IsWindowEnabled(RootOf(hwnd)))
        QueueAction([] { ActivateTopLevel(ActiveTopLevel()); });
    if (const auto window = FindWindow<ClassWindow>(hwnd); window && window->client == &widget) {
        if (const auto message = MouseMessage(event))
            QueueInput(
                MouseInput{hwnd, *message, event.position().toPoint(), event.buttons(), event.modifiers()});
        return true;
    }
    if (!event.spontaneous() || !IsInputWaiting()) return PrepareWidget(hwnd, event);

    // A click must not move the focus before the keys that were typed ahead of it have arrived.
    QueueAction([target = QPointer(&widget), copy = std::shared_ptr<QMouseEvent>(event.clone())] {
        if (target) QCoreApplication::sendEvent(target, copy.get());
    });
    return true;
}

bool FilterWheel(QWidget& widget, HWND hwnd, QWheelEvent& event) {
    const auto window = FindWindow<ClassWindow>(hwnd);
    if (!TakesInput(hwnd)) return true;
    if (!window || window->client != &widget) return false;
    const bool across = std::abs(event.angleDelta().x()) > std::abs(event.angleDelta().y());
    if (ScrollWidget* bar = window->scrollBars[across ? SB_HORZ : SB_VERT]) bar->Wheel(event);
    return true;
}

// By the time this runs the desktop may have gone on to another window, which must not be called back.
void FollowActivation(HWND hwnd) {
    const auto window = FindWindow(hwnd);
    if (!window || !window->widget->isActiveWindow()) return;
    // Qt activates the frame when a document opens in it, even under a modal dialog.
    if (hwnd != ActiveTopLevel()) ActivateTopLevel(IsWindowEnabled(hwnd) ? hwnd : ActiveTopLevel());
    // The user may be back from the desktop's settings.
    if (GetMenu(hwnd)) CheckDefaultPrinter(hwnd);
}

bool FilterWidgetEvent(QWidget& widget, QEvent& event) {
    const HWND hwnd = WindowOf(&widget);
    const auto window = FindWindow(hwnd);
    if (!window) return false;
    switch (event.type()) {
        case QEvent::InputMethod: return FilterComposedText(static_cast<QInputMethodEvent&>(event));
        case QEvent::Wheel: return FilterWheel(widget, hwnd, static_cast<QWheelEvent&>(event));
        case QEvent::ContextMenu: return !TakesInput(hwnd);
        case QEvent::Enter: ForgetCursor(); return false;
        case QEvent::WindowActivate:
            if (widget.isWindow()) QueueAction([hwnd] { FollowActivation(hwnd); });
            return false;
        case QEvent::Close:
            if (window->widget != &widget) return false;
            QueueAction([hwnd] {
                if (TakesInput(hwnd)) SendMessage(hwnd, WM_CLOSE);
            });
            event.ignore();
            return true;
        default: return FilterMouse(widget, hwnd, static_cast<QMouseEvent&>(event));
    }
}

class InputFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
            case QEvent::KeyRelease: return FilterKey(receiver, static_cast<QKeyEvent&>(*event));
            case QEvent::InputMethod:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::Enter:
            case QEvent::WindowActivate:
            case QEvent::Close:
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return receiver->isWidgetType() &&
                       FilterWidgetEvent(static_cast<QWidget&>(*receiver), *event);
            default: return false;
        }
    }
};

}  // namespace

void InstallInputFilter() {
    qApp->installEventFilter(new InputFilter(qApp));
}

}  // namespace platform
