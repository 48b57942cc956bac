/*
 * Shows buttons as Qt widgets while the program's messages govern their state. A click in Qt is
 * queued and ends in Click, as the space key does, which updates the automatic kinds and then
 * notifies the parent. The state lives in check_, and the widget is made to follow it; an
 * owner-drawn button is painted by its owner through WM_DRAWITEM.
 */
#include "platform/qt/user/button.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/qt/convert.h"
#include "platform/qt/surface.h"
#include "platform/qt/user/queue.h"

namespace platform {
namespace {

// Changes its state only when it is told to, and may be one of a group in which none is checked.
template <typename QtKind>
class Passive : public QtKind {
public:
    explicit Passive(QWidget* host) : QtKind(host) { this->setAutoExclusive(false); }

protected:
    // Qt calls this on a click, before it emits clicked. Left empty, it lets the click through
    // without a change of the mark.
    void nextCheckState() override {}
};

class OwnerDrawnButton : public QAbstractButton {
public:
    OwnerDrawnButton(QWidget* host, HWND owner, int id) : QAbstractButton(host), owner_(owner), id_(id) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const auto surface = std::make_shared<Surface>();
        surface->Resize(size(), devicePixelRatio());
        DRAWITEMSTRUCT item{id_, (isDown() ? ODS_SELECTED : 0) | (isEnabled() ? 0 : ODS_DISABLED),
                            OpenDC(surface), FromQRect(rect())};
        SendMessage(owner_, WM_DRAWITEM, id_, PointerParam(&item));
        // The context is closed before the image is read and copied to the widget.
        CloseDC(item.hDC);
        QPainter(this).drawImage(0, 0, surface->Image());
    }

private:
    HWND owner_;
    int id_;
};

QAbstractButton* MakeWidget(const Button& button, QWidget* host) {
    if (button.Kind() == BS_OWNERDRAW) return new OwnerDrawnButton(host, button.parent, button.id);
    if (button.IsRadioButton()) return new Passive<QRadioButton>(host);
    // Whatever is neither owner-drawn, radio nor push button becomes a check box; MakeControl has
    // already sent group boxes elsewhere.
    if (!button.IsPushButton()) return new Passive<QCheckBox>(host);
    auto* push = new QPushButton(host);
    push->setDefault(button.Kind() == BS_DEFPUSHBUTTON);
    return push;
}

}  // namespace

std::shared_ptr<Window> MakeButton() {
    return std::make_shared<Button>();
}

void Button::Build(QWidget* host) {
    widget = client = MakeWidget(*this, host);
    widget->setFocusPolicy(Qt::NoFocus);
    TextChanged();
    // Captures the handle, not the object, because the action runs later and the window may be
    // gone by then.
    QObject::connect(QtButton(), &QAbstractButton::clicked, [hwnd = hwnd] {
        QueueAhead([=] {
            if (TakesInput(hwnd)) FindWindow<Button>(hwnd)->Click();
        });
    });
}

void Button::TextChanged() {
    QtButton()->setText(ToQString(text));
}

void Button::SetCheck(int state) {
    check_ = state;
    // Only a check box can show the third state. For the other kinds any state but 0 counts as
    // checked.
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        box->setCheckState(state == BST_INDETERMINATE ? Qt::PartiallyChecked
                           : state                    ? Qt::Checked
                                                      : Qt::Unchecked);
    else
        QtButton()->setChecked(state);
}

void Button::Click() {
    // The new state is set before the parent is notified, so its handler reads the new value. The
    // kinds that are not automatic keep their state until the program calls SetCheck.
    if (Kind() == BS_AUTOCHECKBOX) SetCheck(check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    // Runs through 0, 1, 2 and back to 0.
    if (Kind() == BS_AUTO3STATE) SetCheck((check_ + 1) % (BST_INDETERMINATE + 1));
    if (Kind() == BS_AUTORADIOBUTTON)
        for (const auto& radio : RadioGroup()) radio->SetCheck(radio.get() == this);
    Notify(BN_CLICKED);
}

std::vector<std::shared_ptr<Button>> Button::RadioGroup() const {
    std::vector<std::shared_ptr<Button>> group;
    bool reached = false;
    for (const HWND sibling : GetChildWindows(parent)) {
        const bool startsGroup = FindWindow(sibling)->style & WS_GROUP;
        // With siblings A, B, C, D, where A and C have WS_GROUP, a call for B stops at C with A
        // and B. A call for D drops A and B on reaching C and returns C and D. A sibling of any
        // kind can start a group, but only radio buttons are collected.
        if (startsGroup && reached) break;
        if (startsGroup) group.clear();
        reached |= sibling == hwnd;
        if (auto button = FindWindow<Button>(sibling); button && button->IsRadioButton())
            group.push_back(std::move(button));
    }
    return group;
}

void Button::OnKeyDown(int key) {
    if (key == VK_SPACE) Click();
}

}  // namespace platform

void SetDefaultButton(HWND hwnd, bool isDefault) {
    const auto button = platform::FindWindow<platform::Button>(hwnd);
    if (!button || !button->IsPushButton()) return;
    button->style = (button->style & ~platform::kKindBits) | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    // The cast rests on the test above: MakeWidget gives both kinds of push button a QPushButton.
    static_cast<QPushButton*>(button->widget.data())->setDefault(isDefault);
}
