// As a rule a step only queues its input. The next is taken when the program waits again, in whichever loop
// it has got to by then.
#include "tests/fuzz/random_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <random>

#include "engine/recalc.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/menu.h"
#include "platform/printer.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/focus.h"
#include "platform/qt/user/key_codes.h"
#include "platform/qt/user/queue.h"
#include "platform/qt/user/window_record.h"
#include "platform/resource.h"
#include "tests/fuzz/declining_user.h"
#include "tests/support/fake_clock.h"
#include "tests/support/program.h"
#include "tests/support/user_input.h"
#include "ui/frame/frame.h"

using namespace platform;

namespace {

constexpr int kKeys[] = {VK_LEFT,   VK_RIGHT, VK_UP,   VK_DOWN,   VK_TAB,   VK_RETURN, VK_HOME, VK_END,
                         VK_PRIOR,  VK_NEXT,  VK_BACK, VK_DELETE, VK_SPACE, VK_ESCAPE, VK_F2,   VK_F5,
                         VK_INSERT, 'C',      'V',     'X',       'Z',      'E'};

constexpr const char* kEntries[] = {"5",
                                    "-2.5",
                                    "1e300",
                                    "word",
                                    "3/4/95",
                                    "12:30",
                                    "=A1*B2",
                                    "=sum(A1:C4)",
                                    "=FzGallery(1,9,3)",
                                    "=A2+1",
                                    "=Total",
                                    "=rand()*A1",
                                    "=1/(A1-15)",
                                    "=B1&A3",
                                    "='one.fzs'!'A1:B2'",
                                    "='two.fzs'!'A1'+1"};

constexpr const char* kFieldTexts[] = {"",    "0",     "1",     "2",  "7",     "30",   "-5",
                                       "0.5", "32767", "1e308", "B2", "A1:C3", "Total"};

// These lead deepest into the program, and are greyed most of the time.
constexpr int kFavouredCommands[] = {kCmdUndo,       kCmdCut,          kCmdCopy,         kCmdPaste,
                                     kCmdPasteLink,  kCmdPasteSpecial, kCmdPasteGraphic, kCmdEditFuzzy,
                                     kCmdEditObject, kCmdEditGallery,  kCmdOrientation,  kCmdInsert,
                                     kCmdDelete};

constexpr const char* kSelections[] = {"A1", "A2", "A1:B3", "B:B", "2:3"};

constexpr const char* kFileNames[] = {"one.fzs", "two.fzs"};

// Declining a modal window takes a step or two, and they nest only a few deep.
constexpr int kStepsToUnwind = 100;

// The source of every random choice here. A draw added, removed or moved changes all later choices
// of a seed, so an old seed no longer repeats its run.
std::mt19937 generator;
// Shared by the loop in WorkAtRandom and the idle hook. Below zero it counts the attempts to close
// what is still open.
int stepsLeft;

// The result lies in 0 to limit - 1. A limit of 0 gives 0 instead of a division by zero, as for a
// widget one pixel wide that AnyPoint halves.
int Below(size_t limit) {
    return limit > 0 ? static_cast<int>(generator() % limit) : 0;
}

bool OneIn(int times) {
    return Below(times) == 0;
}

// Needs at least one choice, since Below gives index 0 for an empty collection too. The result
// refers into the collection, so a temporary one serves only within the same expression.
const auto& AnyOf(const auto& choices) {
    return choices[Below(std::size(choices))];
}

Qt::KeyboardModifiers AnyModifiers() {
    const bool shift = OneIn(4), control = OneIn(4);
    return Qt::KeyboardModifiers().setFlag(Qt::ShiftModifier, shift).setFlag(Qt::ControlModifier, control);
}

void Strike(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
    // The press is queued before the release, and both carry the same modifiers and text.
    for (const bool pressed : {true, false}) QueueInput(KeyInput{pressed, ToQtKey(key), modifiers, text});
}

void StrikeAnyKey() {
    // Drawn in a statement of its own. As arguments of one call, the key and the modifiers could
    // be drawn in either order, and a seed would depend on the compiler.
    const int key = AnyOf(kKeys);
    Strike(key, AnyModifiers());
}

void Type(std::string_view text) {
    // The characters travel as text under VK_PACKET, so no table of keys is needed for them.
    for (const char character : text) Strike(VK_PACKET, {}, ToQString({&character, 1}));
}

// Nearer the top left corner than not, since that is where the cells are that hold something.
QPoint AnyPoint(const QWidget& widget) {
    // Three times in four only the top left quarter is used: in a widget of 400 by 300, x stays
    // below 200 and y below 150. The braces below fix the order of the two draws.
    const int part = OneIn(4) ? 1 : 2;
    return {Below(widget.width() / part), Below(widget.height() / part)};
}

// A click, a double click or a drag.
void UseMouse(QWidget& widget) {
    const Qt::KeyboardModifiers held = OneIn(4) ? AnyModifiers() : Qt::NoModifier;
    // Unlike Strike this bypasses the queue: the widget has handled each event when the call
    // returns. As Qt expects, button is the one that changes, none for a move, and buttons are
    // those down after the event.
    const auto send = [&](QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, widget.mapToGlobal(point), button, buttons, held);
        QApplication::sendEvent(&widget, &event);
    };
    const QPoint from = AnyPoint(widget), to = OneIn(2) ? from : AnyPoint(widget);
    send(QEvent::MouseMove, from, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    if (to != from) send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    // A drag ends here, and so do three clicks in four. The rest continue as Qt reports a double
    // click: press, release, double click, release.
    if (to != from || !OneIn(4)) return;
    send(QEvent::MouseButtonDblClick, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Goes depth first. A window that is hidden or takes no input cuts off everything below it, and
// top level children are passed over with all that they hold.
void CollectWindows(HWND hwnd, std::vector<HWND>& reachable) {
    if (!IsWindowVisible(hwnd) || !TakesInput(hwnd)) return;
    reachable.push_back(hwnd);
    for (const HWND child : FindWindow(hwnd)->children)
        if (!FindWindow(child)->IsTopLevel()) CollectWindows(child, reachable);
}

void UseAnyWindowIn(HWND top) {
    std::vector<HWND> reachable;
    CollectWindows(top, reachable);
    // Empty if the top window itself is hidden or takes no input. AnyOf must not be called then.
    if (reachable.empty()) return;
    const auto window = FindWindow(AnyOf(reachable));
    // A combo box without entries has no index to choose, and gets the mouse like any other
    // widget.
    if (auto* combo = qobject_cast<QComboBox*>(window->client); combo && combo->count() > 0) {
        combo->setCurrentIndex(Below(combo->count()));
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted
        // by hand.
        Q_EMIT combo->activated(combo->currentIndex());
    } else if (qobject_cast<QLineEdit*>(window->client)) {
        FocusDlgItem(window->parent, window->id);
        Strike(VK_BACK);
        Type(AnyOf(kFieldTexts));
    } else {
        UseMouse(*window->client);
    }
}

void CollectCommands(const std::vector<MenuItemTemplate>& items, std::vector<int>& commands) {
    for (const MenuItemTemplate& item : items) {
        // Covers the ids from kCmdHelpContents up to, but not including, kCmdAbout, and so relies
        // on how these ids are ordered.
        const bool showsHelp = item.id >= kCmdHelpContents && item.id < kCmdAbout;
        if (item.id != 0 && item.id != kCmdExit && !showsHelp) commands.push_back(item.id);
        // Also done for an item that was itself left out, so that entries below an item with id 0
        // are found.
        CollectCommands(item.items, commands);
    }
}

// The help viewer is left out: it would take the keys from then on.
void ChooseAnyCommand() {
    std::vector<int> commands;
    // Otherwise only the favoured commands stand for choice. With the menu included, a favoured
    // command that is also in it is listed twice, and is twice as likely as another.
    if (OneIn(2)) CollectCommands(FindMenuTemplate(kMenuBar)->items, commands);
    commands.insert(commands.end(), std::begin(kFavouredCommands), std::end(kFavouredCommands));
    const HMENU menu = GetMenu(hwndFrame);
    // Sent and not posted: the program has to bring the state of its menu up to date before the
    // filter below reads it.
    SendMessage(hwndFrame, WM_INITMENU, menu);
    std::erase_if(commands, [menu](int id) { return !IsMenuItemEnabled(menu, id); });
    if (!commands.empty()) PostMessage(hwndFrame, WM_COMMAND, AnyOf(commands));
}

void SelectAnything() {
    // With nGrf at 0 this is index 0, and the check for a graphic decides. Without one a range of
    // cells is selected.
    const int gIndx = Below(ActiveSheet()->nGrf);
    if (GetGraphic(ActiveSheet(), gIndx) && OneIn(2)) return SelectGraphic(gIndx);
    Select(AnyOf(kSelections));
}

void WorkInFrame() {
    RunClockIfWatched();
    // Seven acts are named, with values 0 to 6. The values 7, 8 and 9 fall to the default, so
    // three steps in ten choose a command.
    enum Act { EnterText, StartEntry, Key, Reselect, PointAtSheet, PointAnywhere, Wait, kActs = 10 };
    // Without a document the acts below have no sheet to work on, so the step asks for a new or an
    // existing one.
    if (!hwndActive) return void(PostMessage(hwndFrame, WM_COMMAND, OneIn(2) ? kCmdNew : kCmdOpen));
    switch (Below(kActs)) {
        case EnterText: Type(AnyOf(kEntries)); return Strike(VK_RETURN);
        // No Return follows, so the next steps can meet an entry that is still being typed.
        case StartEntry: return OneIn(4) ? Type(AnyOf(kEntries)) : StrikeAnyKey();
        case Key: return StrikeAnyKey();
        case Reselect: return SelectAnything();
        case PointAtSheet: return UseMouse(*FindWindow(hwndActive)->client);
        case PointAnywhere: return UseAnyWindowIn(OneIn(2) ? hwndUStatus : hwndFrame);
        case Wait: return AdvanceClock(CalcRate);
        default: return ChooseAnyCommand();
    }
}

void WorkInDialog(HWND dialog) {
    // The values 3 to 9 fall to the default, so seven in ten of these steps use a control of the
    // dialog.
    enum Act { Confirm, Key, Wait, kActs = 10 };
    // One step in 40 declines outright, before an act is drawn.
    if (OneIn(4 * kActs)) return DeclineModalWindow();
    switch (Below(kActs)) {
        case Confirm: return Strike(VK_RETURN);
        case Key: return StrikeAnyKey();
        case Wait: return AdvanceClock(CalcRate);
        default: return UseAnyWindowIn(dialog);
    }
}

// False for a name that Qt would refuse, in a box of its own that no step reaches.
bool NameAnyFile(QFileDialog& dialog) {
    const NativePath path = ProgramPath(AnyOf(kFileNames));
    // Relies on the object name that Qt's own file dialog gives to its name field. The field has
    // to exist for the lines below.
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    field->setFocus();
    field->setText(PathToQString(path));
    if (dialog.fileMode() == QFileDialog::Directory) return false;
    // A name to save under may be new, while one to open must exist already.
    return dialog.acceptMode() == QFileDialog::AcceptSave || FileExists(path);
}

void AnswerQtDialog(QDialog& dialog) {
    // Comes first because a message box is a QDialog too. Any button may be hit, even Yes, which
    // DeclineModalWindow avoids.
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) return AnyOf(box->buttons())->click();
    if (OneIn(4)) return dialog.reject();
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (files && !NameAnyFile(*files)) return dialog.reject();
    dialog.accept();
}

bool StepInModalWindow() {
    RunClockIfWatched();
    // Once the steps are used up, 100 more calls may close windows, from -1 to -100. The next one
    // ends the run, so that a dialog that stays open shows up as a failure and not as a hang.
    if (--stepsLeft < -kStepsToUnwind) qFatal("The program waits for input, and no dialog will close.");
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // From here on nothing random is done, since a random act could open further windows.
    if (stepsLeft < 0) {
        DeclineModalWindow();
    } else if (dialog && !WindowOf(dialog)) {
        AnswerQtDialog(*dialog);
    } else {
        // Taken for dialogs that have a window record, and also when no QDialog is the active
        // modal widget.
        WorkInDialog(ActiveTopLevel());
    }
    return true;
}

}  // namespace

void WorkAtRandom(unsigned seed, int steps) {
    OverrideDefaultPrinter("");
    setenv("PATH", "", true);
    generator.seed(seed);
    SetIdleHook(StepInModalWindow);
    // The hook lowers the same counter while Pump runs. If a dialog takes 20 steps in the first of
    // 1500 rounds, the next round starts at 1479.
    for (stepsLeft = steps; stepsLeft > 0; --stepsLeft) {
        WorkInFrame();
        Pump();
    }
}
