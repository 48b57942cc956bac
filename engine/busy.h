// An evaluation, a load or a structure change can run a message loop (a message box is enough) while a
// sheet is half done. Meanwhile the calculation and clock timers of every window, and DDE traffic, must wait.
#pragma once

#include "platform/scope_exit.h"

// Marks such a stretch. Guards nest.
class [[nodiscard]] EngineBusy : NonCopyable {
public:
    EngineBusy() { stretch_ += depth_++ == 0; }
    ~EngineBusy() { --depth_; }

    static bool Now() { return depth_ > 0; }

    // Tells one outermost stretch from the next, for what is to be said only once in each.
    static unsigned Stretch() { return stretch_; }

private:
    static inline int depth_ = 0;
    static inline unsigned stretch_ = 0;
};
