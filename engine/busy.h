// An evaluation, a load or a structure change can run a message loop (a message box is enough) while a
// sheet is half done. Meanwhile the calculation and clock timers of every window, and DDE traffic, must wait.
#pragma once

#include "platform/scope_exit.h"

// Marks such a stretch. Guards nest.
class [[nodiscard]] EngineBusy : NonCopyable {
public:
    EngineBusy() { ++depth_; }
    ~EngineBusy() { --depth_; }

    static bool Now() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};
