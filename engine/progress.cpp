// The status line, cursor and capture of a long operation.
#include "engine/progress.h"

#include "engine/host.h"
#include "platform/text.h"
#include "platform/window.h"

Progress::Progress(const char* label) : label_(label), oldText_(GetWindowText(hLowInfo)), capture_(hLowInfo) {
    Write(0);
}

Progress::~Progress() {
    SetWindowText(hLowInfo, oldText_);
}

void Progress::Write(int percent) {
    shown_ = percent;
    SetWindowText(hLowInfo, Sprintf("%s %3d%%", label_, percent));
}
