// A scroll bar that reports what the user asks for, and moves only when the program moves it.
#pragma once

#include <QScrollBar>

#include "platform/types.h"

namespace platform {

class ScrollWidget : public QScrollBar {
public:
    // The messages go to `target`, and name `control` when the bar is one.
    ScrollWidget(Qt::Orientation orientation, QWidget* parent, HWND target, HWND control = {});

    void Wheel(const QWheelEvent& event);

protected:
    void wheelEvent(QWheelEvent* event) override { Wheel(*event); }

private:
    void Report(WPARAM code);
    void ReportStep(int action);

    HWND target_, control_;
    int wheelAngle_ = 0;  // what is left over of the turns so far
};

}  // namespace platform
