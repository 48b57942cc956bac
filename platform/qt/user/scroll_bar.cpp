/*
 * Gives the program scroll bars that ask before they move. ScrollWidget turns drags, steps and
 * wheel turns into WM_HSCROLL or WM_VSCROLL messages in the queue, and puts its position back
 * after a step. The bar's value changes when the program answers with SetScrollPos. The functions
 * at the end reach a bar through FindBar, whether it is a control or belongs to a window's edge.
 */
#include "platform/scroll_bar.h"

#include <QWheelEvent>

#include "platform/qt/user/class_window.h"
#include "platform/qt/user/control.h"
#include "platform/qt/user/queue.h"

namespace {

using namespace platform;

class ScrollControl : public Control {
public:
    void Build(QWidget* host) override {
        // The parent receives the messages, and the control's own handle goes along to tell it
        // which bar sent them.
        widget = client = new ScrollWidget(Qt::Horizontal, host, parent, hwnd);
    }

    // It lies the way it is longer.
    void SyncSize() override {
        Bar()->setOrientation(widget->height() > widget->width() ? Qt::Vertical : Qt::Horizontal);
    }

    bool IsTabStop() const override { return true; }
    QScrollBar* Bar() const { return static_cast<QScrollBar*>(widget.data()); }

protected:
    void OnKeyDown(int key) override {
        // Qt's own handling turns Left and Right round.
        ReplayKey(key == VK_LEFT ? VK_UP : key == VK_RIGHT ? VK_DOWN : key);
    }
};

QScrollBar* FindBar(HWND hwnd, ScrollBarKind kind) {
    if (const auto control = FindWindow<ScrollControl>(hwnd)) return control->Bar();
    const auto window = FindWindow<ClassWindow>(hwnd);
    // `kind` is the index into the window's bars, and SB_CTL stands for none of them.
    return window && kind != SB_CTL ? window->scrollBars[kind].data() : nullptr;
}

}  // namespace

namespace platform {

std::shared_ptr<Window> MakeScrollBar() {
    return std::make_shared<ScrollControl>();
}

ScrollWidget::ScrollWidget(Qt::Orientation orientation, QWidget* parent, HWND target, HWND control)
    : QScrollBar(orientation, parent), target_(target), control_(control) {
    // While the slider is dragged its position moves but its value stays as the program set it.
    setTracking(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QScrollBar::sliderMoved, [this] { Report(SB_THUMBTRACK); });
    connect(this, &QScrollBar::sliderReleased, [this] { Report(SB_THUMBPOSITION); });
    connect(this, &QScrollBar::actionTriggered, [this](int action) { ReportStep(action); });
}

void ScrollWidget::Wheel(const QWheelEvent& event) {
    constexpr int kAnglePerLine = QWheelEvent::DefaultDeltasPerStep / 3;
    // Turns of both axes are added up. At 120 units a notch a line takes 40, so a turn of 100
    // gives two lines up and leaves 20 for the next event.
    wheelAngle_ += event.angleDelta().x() + event.angleDelta().y();
    for (; wheelAngle_ >= kAnglePerLine; wheelAngle_ -= kAnglePerLine) Report(SB_LINEUP);
    for (; wheelAngle_ <= -kAnglePerLine; wheelAngle_ += kAnglePerLine) Report(SB_LINEDOWN);
}

void ScrollWidget::Report(WPARAM code) {
    const UINT message = orientation() == Qt::Horizontal ? WM_HSCROLL : WM_VSCROLL;
    // The low word carries the position asked for, the high word the control's handle, which is
    // null for a window's own bar.
    QueueAhead(MSG{target_, message, code, MAKELONG(sliderPosition(), control_)});
}

void ScrollWidget::ReportStep(int action) {
    constexpr std::pair<SliderAction, WPARAM> kCodes[] = {
        {SliderSingleStepSub, SB_LINEUP}, {SliderSingleStepAdd, SB_LINEDOWN}, {SliderPageStepSub, SB_PAGEUP},
        {SliderPageStepAdd, SB_PAGEDOWN}, {SliderToMinimum, SB_TOP},          {SliderToMaximum, SB_BOTTOM}};
    // Reported before the position is put back below. With the value at 10 and a page of 5, paging
    // down reports 15, and then the slider returns to 10. During a drag it is left under the
    // mouse.
    for (const auto& [step, code] : kCodes)
        if (step == action) Report(code);
    // Qt is about to take the position for the value.
    if (!isSliderDown()) setSliderPosition(value());
}

}  // namespace platform

void SetScrollRange(HWND hwnd, ScrollBarKind kind, int minimum, int maximum) {
    if (QScrollBar* bar = FindBar(hwnd, kind)) bar->setRange(minimum, maximum);
}

// Qt clamps the position to the range, so a new range has to be set first: 150 in a range of 0 to
// 99 becomes 99.
void SetScrollPos(HWND hwnd, ScrollBarKind kind, int position) {
    if (QScrollBar* bar = FindBar(hwnd, kind)) bar->setValue(position);
}

int GetScrollPos(HWND hwnd, ScrollBarKind kind) {
    const QScrollBar* bar = FindBar(hwnd, kind);
    return bar ? bar->value() : 0;
}

ScrollRange GetScrollRange(HWND hwnd, ScrollBarKind kind) {
    const QScrollBar* bar = FindBar(hwnd, kind);
    return bar ? ScrollRange{bar->minimum(), bar->maximum()} : ScrollRange{};
}
