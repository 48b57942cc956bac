/*
 * Merges posted messages, the quit request, user input, painting and timers into one stream of
 * messages, in that order of precedence. PostMessage, QueueInput and QueueAhead fill the queues;
 * NextMessage takes from them for PeekMessage, GetMessage and the modal loop in RunUntil. When
 * there is nothing to take, Wait lets Qt sleep until an event or the next timer. An Action travels
 * as a placeholder message, its function kept aside in `takenAction`, so a message taken must be
 * dispatched before the next is taken.
 */
#include "platform/qt/user/queue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <deque>

#include "platform/clock.h"
#include "platform/qt/user/class_window.h"
#include "platform/qt/user/focus.h"

namespace {

using namespace platform;

// Stands for `takenAction`; it has no window, so every message loop passes it on to DispatchMessage.
constexpr UINT kActionMessage = 0x7FFF;

std::deque<MSG> posted;
std::deque<Input> inputs;
Action takenAction;
std::optional<int> quitCode;
bool programHeld;
std::function<bool()> idleHook;
QElapsedTimer sinceQtEvents;

void RunQt(QEventLoop::ProcessEventsFlags flags) {
    FlushDirtyWindows();
    // processEvents leaves objects given to deleteLater() alone when no Qt loop of their level
    // returns, so they are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(flags);
    FlushDirtyWindows();
    // Started after the work, so that the polling interval counts from the end of it.
    sinceQtEvents.start();
}

// An import peeks once for every record, far more often than a user can do anything.
void PollQt() {
    constexpr int kPollMilliseconds = 4;
    // The clock is invalid until Qt has run once. After that a call 3 ms later is skipped, and one
    // 5 ms later goes through.
    if (!sinceQtEvents.isValid() || sinceQtEvents.hasExpired(kPollMilliseconds)) ProcessQtEvents();
}

void Wait(std::optional<std::int64_t> until) {
    if (idleHook && idleHook()) return;
    MirrorFocusAndCursor();
    QTimer alarm;
    alarm.setTimerType(Qt::PreciseTimer);
    // The timer is connected to nothing; its firing just ends the wait below. With `until` at 1000
    // and the clock at 990 it takes 10 ms, and a time already past gives 0.
    if (until) alarm.start(static_cast<int>(std::max<std::int64_t>(0, *until - GetTickCount())));
    RunQt(QEventLoop::WaitForMoreEvents);
}

// Messages whose window has been destroyed since they were posted are dropped here, even when only
// peeking.
std::optional<MSG> PostedMessage(bool take) {
    while (!posted.empty() && !IsWindow(posted.front().hwnd)) posted.pop_front();
    if (posted.empty()) return std::nullopt;
    const MSG msg = posted.front();
    if (take) posted.pop_front();
    return msg;
}

std::optional<MSG> ToMessage(const Input& input, bool take) {
    const auto asAction = [take](Action action) {
        // Peeking must not touch `takenAction`, which may hold an action not yet dispatched.
        if (take) takenAction = std::move(action);
        return MSG{.message = kActionMessage};
    };
    if (const auto* key = std::get_if<KeyInput>(&input))
        return QtHasKeyboard() ? asAction([key = *key] { SendKeyToQt(key); }) : MessageFor(*key, take);
    if (const auto* mouse = std::get_if<MouseInput>(&input)) return MessageFor(*mouse, take);
    if (const auto* msg = std::get_if<MSG>(&input)) return *msg;
    return asAction(std::get<Action>(input));
}

// Taking input can run the program, and the queue with it, so it is out of the queue by then.
std::optional<MSG> InputMessage(bool take) {
    while (!inputs.empty()) {
        // Input that yields no message is taken out even when peeking, or it would hide what waits
        // behind it.
        if (!take)
            if (const auto msg = ToMessage(inputs.front(), false)) return msg;
        const Input input = std::move(inputs.front());
        inputs.pop_front();
        if (const auto msg = ToMessage(input, true)) return msg;
    }
    return std::nullopt;
}

std::optional<MSG> NextMessage(bool take, bool withQuit) {
    if (const auto msg = PostedMessage(take)) return msg;
    // Posted messages still come before the quit, but waiting input does not.
    if (withQuit && quitCode) {
        const MSG quit{.message = WM_QUIT, .wParam = static_cast<WPARAM>(*quitCode)};
        if (take) quitCode.reset();
        return quit;
    }
    if (const auto msg = InputMessage(take)) return msg;
    // Nothing is removed for a paint message, even with `take`: it comes again until the window's
    // update region is empty.
    if (const HWND hwnd = WindowToPaint()) return MSG{hwnd, WM_PAINT};
    return DueTimer(take);
}

bool IsMouseMove(const Input& input) {
    const auto* mouse = std::get_if<MouseInput>(&input);
    return mouse && mouse->message == WM_MOUSEMOVE;
}

}  // namespace

namespace platform {

void QueueInput(Input input) {
    // Of several moves in a row the last one is kept. A click between two moves keeps both.
    if (!inputs.empty() && IsMouseMove(input) && IsMouseMove(inputs.back())) inputs.pop_back();
    inputs.push_back(std::move(input));
}

void QueueAhead(Input input) {
    const auto isDeviceInput = [](const Input& each) {
        return std::holds_alternative<KeyInput>(each) || std::holds_alternative<MouseInput>(each);
    };
    // With an action, a key and a click waiting, the new entry goes between the action and the
    // key. Entries put ahead earlier stay before it.
    inputs.insert(std::ranges::find_if(inputs, isDeviceInput), std::move(input));
}

// Mouse moves alone do not count as waiting, and neither does an empty queue.
bool IsInputWaiting() {
    return !programHeld && !std::ranges::all_of(inputs, IsMouseMove);
}

void ProcessQtEvents() {
    RunQt(QEventLoop::AllEvents);
}

void RunUntil(const std::function<bool()>& done, const std::function<void(const MSG&)>& dispatch) {
    for (PollQt(); !done(); PollQt()) {
        // Without `withQuit` the quit code stays where it is, for the program's own loop to find.
        if (const auto msg = NextMessage(true, false))
            dispatch(*msg);
        else
            Wait(NextTimerDue());
    }
}

// No message is taken in this loop, so whatever is queued stays there until `done` is true.
void HoldProgramUntil(const std::function<bool()>& done) {
    const ScopedValue held(programHeld, true);
    while (!done()) Wait(std::nullopt);
}

bool IsProgramHeld() {
    return programHeld;
}

void SetIdleHook(std::function<bool()> hook) {
    idleHook = std::move(hook);
}

}  // namespace platform

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto window = Windows().Find(hwnd);
    return window ? window->Handle(message, wParam, lParam) : 0;
}

// False means that the window does not exist and nothing was queued.
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsWindow(hwnd)) posted.push_back({hwnd, message, wParam, lParam});
    return IsWindow(hwnd);
}

void PostQuitMessage(int exitCode) {
    quitCode = exitCode;
}

bool GetMessage(MSG& msg) {
    while (!PeekMessage(msg, PM_REMOVE)) Wait(NextTimerDue());
    return msg.message != WM_QUIT;
}

bool PeekMessage(MSG& msg, PeekMode mode) {
    PollQt();
    const std::optional<MSG> next = NextMessage(mode == PM_REMOVE, true);
    if (next) msg = *next;
    return next.has_value();
}

void TakeDeliveredInput() {
    ProcessQtEvents();
}

void TranslateMessage(const MSG& msg) {
    // Posted messages come before input, so the character arrives ahead of the next key.
    if (msg.message == WM_KEYDOWN && msg.character != 0)
        PostMessage(msg.hwnd, WM_CHAR, static_cast<BYTE>(msg.character));
}

LRESULT DispatchMessage(const MSG& msg) {
    if (msg.message != kActionMessage) return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    // Cleared before the call, since the action may run a loop of its own that takes another
    // action.
    if (const Action action = std::exchange(takenAction, {})) action();
    return 0;
}
