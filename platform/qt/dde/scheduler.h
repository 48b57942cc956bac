// The queue in which DDE's work waits for the message loop, and for the program to be free.
#pragma once

#include <functional>

#include "platform/scope_exit.h"

namespace platform {

// Jobs run in their order, and never one inside another.
void ScheduleDde(std::function<void()> job);

// Marks a wait for another program's answer.
class [[nodiscard]] DdeWait : NonCopyable {
public:
    DdeWait() { ++depth_; }
    ~DdeWait() { --depth_; }

    static bool Now() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

}  // namespace platform
