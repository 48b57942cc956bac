// The guard of a long operation: a percentage in the status line, the hourglass, and the mouse captured so
// that no click starts other work. Guards nest, and dispatch no messages.
#pragma once

#include <cstdint>
#include <string>

#include "platform/input.h"

class [[nodiscard]] Progress : NonCopyable {
public:
    // The label "Paste" shows "Paste   0%". It must outlive the guard.
    explicit Progress(const char* label);
    ~Progress();

    // Both are cheap enough to be called for every cell.
    void Show(int percent) {
        if (percent != shown_) Write(percent);
    }

    // `done` out of `total` steps of a phase that runs from one percentage to another.
    void Step(std::int64_t done, std::int64_t total, int from = 0, int to = 100) {
        Show(total > 0 ? from + static_cast<int>(done * (to - from) / total) : to);
    }

private:
    void Write(int percent);

    const char* label_;
    int shown_ = -1;
    std::string oldText_;
    CaptureScope capture_;
    CursorScope cursor_{IDC_WAIT};
};
