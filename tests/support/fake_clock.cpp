/*
 * Gives the platform layer a clock whose ticks a test moves by hand. Calendar time follows from
 * the ticks that have passed since it was last set, so both advance together. Setting the date
 * leaves the ticks alone, and they carry on from one test to the next.
 */
#include "tests/support/fake_clock.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/qt/user/queue.h"
#include "tests/support/user_input.h"

namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kFirstYear = 1900;
constexpr int kReadsOfAWatcher = 20000;
constexpr int kLeapMilliseconds = 300 * kMillisecondsPerSecond;

struct FakeClock : Clock {
    std::int64_t Ticks() const override {
        // The first 19,999 reads see time stand still; the 20,000th moves it on by five minutes.
        if (runsWhenWatched && ++reads % kReadsOfAWatcher == 0) ticks += kLeapMilliseconds;
        return ticks;
    }
    std::time_t CalendarTime() const override { return time + (ticks - timeSetAt) / kMillisecondsPerSecond; }

    mutable std::int64_t ticks = 0;
    mutable int reads = 0;  // since the watch began
    bool runsWhenWatched = false;
    std::int64_t timeSetAt = 0;
    std::time_t time = 0;
};

FakeClock fake;

}  // namespace

void UseFakeClock() {
    SetFakeTime(1995, 1, 15, 12);
}

void SetFakeTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - kFirstYear,
                  .tm_isdst = -1};
    fake.time = std::mktime(&local);
    fake.timeSetAt = fake.ticks;
    SetClock(&fake);
}

void RunClockIfWatched() {
    fake.runsWhenWatched = true;
    fake.reads = 0;
}

void AdvanceClock(int milliseconds) {
    const std::int64_t end = fake.ticks + milliseconds;
    // Messages already waiting may start timers, which must count from the present time.
    PumpMessages();
    while (fake.ticks < end) {
        // Stops at each due time on the way: with a 40 ms timer, advancing by 100 stops at 40, 80
        // and 100. The lower bound keeps an overdue timer from holding the loop in place.
        fake.ticks = std::clamp(platform::NextTimerDue().value_or(end), fake.ticks + 1, end);
        PumpMessages();
    }
}
