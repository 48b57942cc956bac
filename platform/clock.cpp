/*
 * Gives the time from the system, or from the clock last passed to SetClock, which is read through
 * its pointer at each call and so must stay alive until it is replaced.
 */
#include "platform/clock.h"

#include <chrono>

namespace {

const Clock* replacement;

}  // namespace

std::int64_t GetTickCount() {
    using namespace std::chrono;
    return replacement ? replacement->Ticks()
                       : duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::time_t GetCalendarTime() {
    return replacement ? replacement->CalendarTime() : std::time(nullptr);
}

std::tm GetLocalTime() {
    const std::time_t now = GetCalendarTime();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void SetClock(const Clock* clock) {
    replacement = clock;
}
