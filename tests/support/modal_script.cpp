// The answers are given where a modal loop would wait for the user.
#include "tests/support/modal_script.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <deque>
#include <set>

#include "platform/qt/convert.h"
#include "platform/qt/user/focus.h"
#include "platform/qt/user/queue.h"
#include "platform/qt/user/window_record.h"
#include "tests/support/user_input.h"

using namespace platform;

namespace {

// How many dialog scripts are running inside one another; 0 in the test body.
int scriptDepth;
HWND scripted;

// What a script expects comes before what was expected outside it.
template <typename Answer>
class Answers {
public:
    // Keeps the deepest entries in front, and those of equal depth in the order they were added.
    // With A and B waiting from the test body, a script that adds C and then D leaves C, D, A, B.
    void Add(Answer answer) {
        const auto outer =
            std::ranges::find_if(waiting_, [](const Entry& each) { return each.depth < scriptDepth; });
        waiting_.insert(outer, {scriptDepth, std::move(answer)});
    }

    std::optional<Answer> Take() {
        if (waiting_.empty()) return std::nullopt;
        Answer answer = std::move(waiting_.front().answer);
        waiting_.pop_front();
        return answer;
    }

    // Empties the queue and tells how many answers were never used.
    size_t Drop() { return std::exchange(waiting_, {}).size(); }

private:
    struct Entry {
        int depth;
        Answer answer;
    };
    std::deque<Entry> waiting_;
};

Answers<std::function<void(HWND)>> dialogScripts;
Answers<int> boxAnswers;
Answers<std::function<void(QDialog&)>> qtDialogScripts;
std::vector<ShownBox> shownBoxes;
// Windows whose script has been started, and windows that have been asked to close after a
// failure.
std::set<HWND> served, cancelled;
// Becomes null when the dialog is destroyed, so a later dialog at the same address still counts as
// new.
QPointer<QDialog> servedQtDialog;

UINT IconOf(const QMessageBox& box) {
    switch (box.icon()) {
        case QMessageBox::Critical: return MB_ICONHAND;
        case QMessageBox::Question: return MB_ICONQUESTION;
        case QMessageBox::Warning: return MB_ICONEXCLAMATION;
        case QMessageBox::Information: return MB_ICONINFORMATION;
        default: return 0;
    }
}

QAbstractButton* ButtonOf(const QMessageBox& box, int id) {
    switch (id) {
        case IDOK: return box.button(QMessageBox::Ok);
        case IDCANCEL: return box.button(QMessageBox::Cancel);
        case IDYES: return box.button(QMessageBox::Yes);
        case IDNO: return box.button(QMessageBox::No);
        default: return nullptr;
    }
}

void ServeBox(QMessageBox& box) {
    // Noted before it is answered, so that a box without an answer is listed as well.
    shownBoxes.push_back({LinesFromQString(box.text()), FromQString(box.windowTitle()), IconOf(box)});
    // A box with a single button is answered with OK and uses up no waiting answer. With none
    // waiting, the 0 matches no button and leads to the failure below.
    const int answer = box.buttons().size() == 1 ? IDOK : boxAnswers.Take().value_or(0);
    if (QAbstractButton* button = ButtonOf(box, answer)) return button->click();
    ADD_FAILURE() << "No answer for the box \"" << shownBoxes.back().text << '"';
    box.close();
}

// A file dialog that has refused a name takes the next answer, or is cancelled.
void ServeQtDialog(QDialog& dialog) {
    const bool isNew = std::exchange(servedQtDialog, &dialog) != &dialog;
    if (const auto script = qtDialogScripts.Take()) return (*script)(dialog);
    // Without a further answer, a dialog that was served before is closed quietly; one that is new
    // is a failure.
    EXPECT_FALSE(isNew) << "Unexpected dialog \"" << FromQString(dialog.windowTitle()) << '"';
    dialog.reject();
}

void Cancel(HWND modal) {
    // Coming here twice for one window means that the request to close did not end its loop.
    // Aborting ends a run that would otherwise hang.
    if (!cancelled.insert(modal).second) {
        ADD_FAILURE() << "The program waits for input that will never come";
        std::abort();
    }
    ADD_FAILURE() << (served.contains(modal) ? "Left open: \"" : "Unexpected: \"") << GetWindowText(modal)
                  << '"';
    // Posted, so that the window's own modal loop handles it after this hook has returned.
    PostMessage(modal, WM_CLOSE);
}

void ServeWindow(HWND modal) {
    // Each window gets one script. If it comes up again, the script has left it open, and it must
    // not use up one meant for another dialog.
    const auto script = served.contains(modal) ? std::nullopt : dialogScripts.Take();
    if (!script) return Cancel(modal);
    // Marked before the script runs, because the script may pump messages and so bring the hook
    // back here for the same window.
    served.insert(modal);
    // What the script expects from now on goes ahead of the outer entries. Both values return to
    // their former state when the script ends.
    const ScopedValue deeper(scriptDepth, scriptDepth + 1);
    const ScopedValue current(scripted, modal);
    (*script)(modal);
}

bool ServeModal() {
    // A message box is tested for first, because it is a QDialog too. A QDialog that belongs to a
    // window of the layer is served as that window, through its handle.
    QWidget* widget = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        ServeBox(*box);
    } else if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && !WindowOf(dialog)) {
        ServeQtDialog(*dialog);
    } else {
        ServeWindow(ActiveTopLevel());
    }
    return true;
}

// Nothing in `answer` stands for Cancel.
template <typename Dialog, typename Answer, typename Fill>
void ExpectQtDialog(std::optional<Answer> answer, Fill fill) {
    // Copies the answer and the fill function, since the script runs long after this call has
    // returned.
    qtDialogScripts.Add([=](QDialog& shown) {
        auto* dialog = qobject_cast<Dialog*>(&shown);
        EXPECT_TRUE(dialog) << "Another dialog was expected than \"" << FromQString(shown.windowTitle())
                            << '"';
        if (!dialog || !answer) return shown.reject();
        fill(*dialog, *answer);
        // Accepting can leave a file dialog open when it refuses the name; the hook then serves it
        // again with the next answer.
        shown.accept();
    });
}

}  // namespace

void ExpectDialog(std::function<void(HWND)> script) {
    dialogScripts.Add(std::move(script));
}

void AnswerDialog(int buttonId) {
    // Shares the queue of ExpectDialog, so both kinds are used up in the order they were added.
    ExpectDialog([buttonId](HWND dialog) { ClickButton(dialog, buttonId); });
}

void AnswerBox(int buttonId) {
    boxAnswers.Add(buttonId);
}

void AnswerFileDialog(std::optional<NativePath> name, bool readOnly) {
    ExpectQtDialog<QFileDialog>(name, [readOnly](QFileDialog& dialog, const NativePath& typed) {
        // Found by the object name that Qt's own file dialog gives its field, so this needs that
        // dialog and not a native one.
        auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        field->setFocus();
        field->setText(PathToQString(typed));
        // Takes the first check box for the read-only choice; without one, the choice is ignored.
        if (auto* box = dialog.findChild<QCheckBox*>()) box->setChecked(readOnly);
    });
}

void AnswerColourDialog(std::optional<COLORREF> colour) {
    ExpectQtDialog<QColorDialog>(
        colour, [](QColorDialog& dialog, COLORREF chosen) { dialog.setCurrentColor(ToQColor(chosen)); });
}

void AnswerFontDialog(std::optional<FontAnswer> font) {
    ExpectQtDialog<QFontDialog>(font, [](QFontDialog& dialog, const FontAnswer& chosen) {
        dialog.setCurrentFont(QFont(ToQString(chosen.face), chosen.points,
                                    chosen.bold ? QFont::Bold : QFont::Normal, chosen.italic));
    });
}

std::vector<ShownBox> TakeBoxes() {
    return std::exchange(shownBoxes, {});
}

std::vector<std::string> TakeBoxTexts() {
    std::vector<std::string> texts;
    for (const ShownBox& box : TakeBoxes()) texts.push_back(box.text);
    return texts;
}

void BeginModalScripts() {
    SetIdleHook(ServeModal);
}

void EndModalScripts() {
    // Dropping also empties the queues, so answers left over from a failed test do not reach the
    // next one.
    EXPECT_EQ(dialogScripts.Drop() + qtDialogScripts.Drop(), 0u) << "An expected dialog never came";
    EXPECT_EQ(boxAnswers.Drop(), 0u) << "An expected question was never asked";
    for (const ShownBox& box : TakeBoxes()) ADD_FAILURE() << "Unexpected box \"" << box.text << '"';
    served.clear();
    cancelled.clear();
}

HWND ScriptedWindow() {
    // The window of the innermost running script; null when no script runs.
    return scripted;
}
