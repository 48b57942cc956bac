// A clock that leaps ahead whenever it is read, for work that watches the time without a message loop. It
// takes the place of the fake clock while it lives.
#pragma once

#include "platform/clock.h"
#include "tests/support/fake_clock.h"

class HastyClock : public Clock {
public:
    HastyClock() { SetClock(this); }
    ~HastyClock() override { UseFakeClock(); }

    std::int64_t Ticks() const override { return now_ += kLeap; }
    std::time_t CalendarTime() const override { return 0; }

private:
    static constexpr int kLeap = 100;
    mutable std::int64_t now_ = GetTickCount();
};
