// Timers are due times on the replaceable clock, and tick only when the queue has nothing else.
#include "platform/clock.h"
#include "platform/qt/user/queue.h"
#include "platform/window.h"

namespace {

struct Timer {
    HWND hwnd;
    int id;
    int period;
    std::int64_t due;
};

std::vector<Timer> timers;

Timer* Earliest() {
    return timers.empty() ? nullptr : &*std::ranges::min_element(timers, {}, &Timer::due);
}

}  // namespace

namespace platform {

std::optional<MSG> DueTimer(bool take) {
    Timer* timer = Earliest();
    if (!timer || timer->due > GetTickCount()) return std::nullopt;
    if (take) timer->due = GetTickCount() + timer->period;
    return MSG{timer->hwnd, WM_TIMER, static_cast<WPARAM>(timer->id)};
}

std::optional<std::int64_t> NextTimerDue() {
    const Timer* timer = Earliest();
    return timer ? std::optional(timer->due) : std::nullopt;
}

void KillTimers(HWND hwnd) {
    std::erase_if(timers, [=](const Timer& timer) { return timer.hwnd == hwnd; });
}

}  // namespace platform

bool SetTimer(HWND hwnd, int id, int milliseconds) {
    if (!IsWindow(hwnd)) return false;
    KillTimer(hwnd, id);
    const int period = std::max(1, milliseconds);
    timers.push_back({hwnd, id, period, GetTickCount() + period});
    return true;
}

void KillTimer(HWND hwnd, int id) {
    std::erase_if(timers, [=](const Timer& timer) { return timer.hwnd == hwnd && timer.id == id; });
}
