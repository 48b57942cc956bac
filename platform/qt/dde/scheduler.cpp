#include "platform/qt/dde/scheduler.h"

#include <QTimer>
#include <deque>

#include "platform/dde.h"
#include "platform/qt/user/queue.h"

namespace {

// Documents that follow each other can make work without end. After this many rounds in a row the queue
// pauses between rounds, so that paints and timers get their turn.
constexpr int kUnpausedRounds = 8;
constexpr int kPauseMilliseconds = 20;

std::deque<std::function<void()>> jobs;
bool (*isBusy)();
bool roundPending;  // from when a round is asked for until it has run
int roundsInARow;

void RunRound();

void QueueRound() {
    platform::QueueAction(RunRound);
}

void RunRound() {
    const bool held = isBusy && isBusy();
    for (size_t count = held ? 0 : jobs.size(); count > 0; --count) {
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        job();
    }
    roundPending = !jobs.empty();
    if (!roundPending)
        roundsInARow = 0;
    else if (!held && ++roundsInARow < kUnpausedRounds)
        QueueRound();
    else
        QTimer::singleShot(kPauseMilliseconds, QueueRound);
}

}  // namespace

void platform::ScheduleDde(std::function<void()> job) {
    jobs.push_back(std::move(job));
    if (!std::exchange(roundPending, true)) QueueRound();
}

void DdeSetBusyCheck(bool (*busy)()) {
    isBusy = busy;
}

// It stays out of the jobs, since it may show a box for as long as the user likes.
void DdeAfterAnswer(std::function<void()> action) {
    platform::QueueAction(std::move(action));
}
