/*
 * Turns a test's keys, clicks and choices into Qt input and handles messages until the program has
 * dealt with them. Keys are queued while mouse events go straight to the widget, and both end in
 * PumpMessages, which passes each message to Dispatch. While a modal script runs, Dispatch plays
 * that window's loop; otherwise it prefers the dispatcher that was set. Clicks and entries aimed
 * at a control go through Reach, which fails the test if a user could not get at it.
 */
#include "tests/support/user_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/key_codes.h"
#include "platform/qt/user/qt_dialog.h"
#include "platform/qt/user/queue.h"
#include "platform/qt/user/window_record.h"
#include "platform/text.h"
#include "tests/support/modal_script.h"

using namespace platform;

namespace {

std::function<void(MSG&)> programDispatcher;
// The value of BeepCount at the last TakeBeeps.
int beepsTaken;

// Does what the innermost message loop would.
void Dispatch(MSG& msg) {
    const HWND modal = ScriptedWindow();
    if (!modal && programDispatcher) return programDispatcher(msg);
    const auto window = FindWindow(modal);
    // IsDialogMessage uses up the keys that steer a dialog, such as Tab and Enter; those must not
    // be dispatched again.
    if (window && window->IsDialog() && IsDialogMessage(modal, msg)) return;
    TranslateMessage(msg);
    DispatchMessage(msg);
}

// A modal window that is not a dialog has a loop of the program's, which watches for its commands.
bool IsForWaitingLoop(const MSG& msg) {
    const auto window = FindWindow(ScriptedWindow());
    // Such a command stays in the queue, so that the window's own loop finds it once the script
    // has returned.
    const bool ownLoop = window && !window->IsDialog() && msg.hwnd == window->hwnd;
    return msg.message == WM_QUIT || (ownLoop && msg.message == WM_COMMAND);
}

Qt::KeyboardModifiers Modifiers(Held held) {
    return Qt::KeyboardModifiers()
        .setFlag(Qt::ControlModifier, held.control)
        .setFlag(Qt::ShiftModifier, held.shift)
        .setFlag(Qt::AltModifier, held.alt);
}

void QueueStroke(int key, Held held, const QString& text) {
    for (const bool pressed : {true, false})
        QueueInput(KeyInput{pressed, ToQtKey(key), Modifiers(held), text});
}

// Letters, digits, Tab and space have their own character as key code, letters as capitals. Others
// go as VK_PACKET with the character in the text: '%' is 0x25, which as a key would be the left
// arrow.
int KeyFor(char character) {
    if (character == '\n') return VK_RETURN;
    const bool namedByCharacter = IsAlnum(character) || character == '\t' || character == ' ';
    return namedByCharacter ? ToUpper(character) : VK_PACKET;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Held held = {}) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Kept between calls, so a move during a drag reports the left button as held.
    static Qt::MouseButtons buttons;
    if (button) buttons.setFlag(button, type != QEvent::MouseButtonRelease);
    // Comes after the button state is updated, so a release still counts when the press has
    // destroyed the widget.
    if (!widget) return;
    QMouseEvent event(type, point, widget->mapToGlobal(point), button, buttons, Modifiers(held));
    QApplication::sendEvent(widget, &event);
    PumpMessages();
}

void SendMouse(HWND hwnd, QEvent::Type type, POINT point, Held held = {}) {
    const auto window = FindWindow(hwnd);
    SendMouse(window ? window->client.data() : nullptr, type, {point.x, point.y}, held);
}

// Null, and a failure, for a control that the user could not reach.
std::shared_ptr<Window> Reach(HWND parent, int id) {
    const HWND control = GetDlgItem(parent, id);
    if (IsWindowVisible(control) && TakesInput(control)) return FindWindow(control);
    ADD_FAILURE() << "Control " << id << " of \"" << GetWindowText(parent)
                  << "\" is missing, hidden or disabled";
    return nullptr;
}

void PickFromCombo(QComboBox& combo, int index) {
    combo.setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand.
    Q_EMIT combo.activated(index);
    PumpMessages();
}

void ClickItem(HWND parent, int id, std::string_view text, bool twice) {
    const auto control = Reach(parent, id);
    if (!control) return;
    const int index = ListFindStringExact(control->hwnd, text);
    // On failure this returns from ClickItem, so the index below is valid.
    ASSERT_NE(index, LB_ERR) << "List " << id << " has no item \"" << text << '"';
    if (auto* combo = qobject_cast<QComboBox*>(control->client)) return PickFromCombo(*combo, index);

    auto* list = qobject_cast<QListView*>(control->widget);
    const QModelIndex item = list->model()->index(index, 0);
    list->scrollTo(item);
    // Takes the middle of the visible part: an item 300 wide in a viewport 100 wide is clicked
    // near 50, not at 150.
    const QPoint point = (list->visualRect(item) & list->viewport()->rect()).center();
    // A click may close the dialog and destroy the list; the pointer then turns null and SendMouse
    // sends nothing more.
    const QPointer<QWidget> viewport = list->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, point);
    SendMouse(viewport, QEvent::MouseButtonRelease, point);
    if (!twice) return;
    // Qt reports a double click as press, release, double click, release, so the second press is
    // replaced.
    SendMouse(viewport, QEvent::MouseButtonDblClick, point);
    SendMouse(viewport, QEvent::MouseButtonRelease, point);
}

}  // namespace

void SetDispatcher(std::function<void(MSG&)> dispatcher) {
    programDispatcher = std::move(dispatcher);
}

void PumpMessages() {
    if (!qApp) return;
    MSG msg;
    // Qt events are processed before every look at the queue, as they may post messages. The first
    // look removes nothing, which leaves WM_QUIT or a waiting loop's command in place.
    for (ProcessQtEvents(); PeekMessage(msg, PM_NOREMOVE) && !IsForWaitingLoop(msg); ProcessQtEvents())
        if (PeekMessage(msg, PM_REMOVE)) Dispatch(msg);
}

void PressKey(int key, Held held) {
    const char character = static_cast<char>(key);
    // Only capitals, digits and space carry text. VK_F1 is 0x70, the code of a small 'p', and so
    // types nothing.
    const bool types = IsUpper(character) || IsDigit(character) || key == VK_SPACE;
    QueueStroke(key, held, types ? QString(QChar(held.shift ? character : ToLower(character))) : QString());
    PumpMessages();
}

void OpenDocumentMenu(HWND document, const std::function<void()>& whileOpen) {
    const auto window = FindWindow(document);
    auto* frame = window ? qobject_cast<QMdiSubWindow*>(window->widget.data()) : nullptr;
    ASSERT_TRUE(frame) << "Window " << document << " is no document";
    // Returns with the menu still open, so whileOpen can examine it; hiding it afterwards keeps it
    // from catching later input.
    frame->showSystemMenu();
    PumpMessages();
    whileOpen();
    frame->systemMenu()->hide();
    PumpMessages();
}

void TypeText(std::string_view text) {
    // Each byte becomes a stroke of its own, with Shift held only for capitals.
    for (const char character : text)
        QueueStroke(KeyFor(character), {.shift = IsUpper(character)}, ToQString({&character, 1}));
    PumpMessages();
}

void MouseDown(HWND hwnd, POINT point, Held held) {
    SendMouse(hwnd, QEvent::MouseButtonPress, point, held);
}

void MouseMove(HWND hwnd, POINT point, Held held) {
    SendMouse(hwnd, QEvent::MouseMove, point, held);
}

void MouseUp(HWND hwnd, POINT point, Held held) {
    SendMouse(hwnd, QEvent::MouseButtonRelease, point, held);
}

void Click(HWND hwnd, POINT point, Held held) {
    MouseDown(hwnd, point, held);
    MouseUp(hwnd, point, held);
}

void DoubleClick(HWND hwnd, POINT point) {
    Click(hwnd, point);
    SendMouse(hwnd, QEvent::MouseButtonDblClick, point);
    MouseUp(hwnd, point);
}

void Drag(HWND hwnd, POINT from, POINT to) {
    // The pointer arrives before the button goes down, and the second move then counts as
    // dragging.
    MouseMove(hwnd, from);
    MouseDown(hwnd, from);
    MouseMove(hwnd, to);
    MouseUp(hwnd, to);
}

void ClickButton(HWND parent, int id) {
    // Near the left edge, where a check box or a radio button has its mark.
    constexpr int kInset = 6;
    if (const auto button = Reach(parent, id)) Click(button->hwnd, {kInset, button->client->height() / 2});
}

void FillField(HWND parent, int id, std::string_view text) {
    const auto field = Reach(parent, id);
    if (!field) return;
    FocusDlgItem(parent, id);
    // Replaces the selection only, so the result depends on what is selected once the field has
    // the focus.
    EditReplaceSel(field->hwnd, text);
    PumpMessages();
}

void ChooseItem(HWND parent, int id, std::string_view text) {
    ClickItem(parent, id, text, false);
}

void DoubleClickItem(HWND parent, int id, std::string_view text) {
    ClickItem(parent, id, text, true);
}

// Does not go through Reach, so a hidden or disabled list can be read as well.
std::vector<std::string> ListItems(HWND parent, int id) {
    const HWND list = GetDlgItem(parent, id);
    std::vector<std::string> items;
    for (int i = 0; i < ListGetCount(list); ++i) items.push_back(ListGetText(list, i));
    return items;
}

bool ChooseMenuItem(HWND frame, int id) {
    SendMessage(frame, WM_INITMENU, GetMenu(frame));
    if (!IsMenuItemEnabled(GetMenu(frame), id)) return false;
    // Posted, not sent, so that the command passes through the message loop as a user's choice
    // would.
    PostMessage(frame, WM_COMMAND, id);
    PumpMessages();
    return true;
}

void ClickCloseBox(HWND hwnd) {
    QCloseEvent event;
    if (const auto window = FindWindow(hwnd)) QApplication::sendEvent(window->widget, &event);
    PumpMessages();
}

int TakeBeeps() {
    // Stores the new count and gets the old one back: with 3 before and 5 now, the result is 2.
    const int before = std::exchange(beepsTaken, BeepCount());
    return beepsTaken - before;
}
