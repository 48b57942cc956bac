// The layer's side of the message queue.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <variant>

#include "platform/message_queue.h"

namespace platform {

struct KeyInput {
    bool pressed;
    int key;  // Qt's
    Qt::KeyboardModifiers modifiers;
    QString text;
};

struct MouseInput {
    HWND hwnd;
    UINT message;
    QPoint point;  // in that window's client area
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

// What one of Qt's widgets has to report. It waits its turn among the input, and runs when it is dispatched,
// so that the program is not called from inside Qt.
using Action = std::function<void()>;

using Input = std::variant<KeyInput, MouseInput, MSG, Action>;

void QueueInput(Input input);

// For what a widget reports of the input that it has just been given: keys typed since then must come after
// it.
void QueueAhead(Input input);

inline void QueueAction(Action action) {
    QueueInput(std::move(action));
}

bool IsInputWaiting();

// The message for a key or a click, if anybody is to get it. With `take` the input has its side effects.
std::optional<MSG> MessageFor(const KeyInput& input, bool take);
std::optional<MSG> MessageFor(const MouseInput& input, bool take);

// Whether keys belong to one of Qt's menus or dialogs just now, and how they get there.
bool QtHasKeyboard();
void SendKeyToQt(const KeyInput& input);

// Starts taking the desktop's input for the program's windows into the queue.
void InstallInputFilter();

// Lets Qt deal with all that is waiting for it.
void ProcessQtEvents();

// The loop of the layer's own modal windows. It leaves WM_QUIT in the queue.
void RunUntil(const std::function<bool()>& done, const std::function<void(const MSG&)>& dispatch);

// The same for a window during which nothing of the program may run.
void HoldProgramUntil(const std::function<bool()>& done);
bool IsProgramHeld();

// For tests: called in place of waiting. False lets the wait happen after all.
void SetIdleHook(std::function<bool()> hook);

// Timers. The first gives the tick that has been due longest, and with `take` sets that timer going again.
std::optional<MSG> DueTimer(bool take);
std::optional<std::int64_t> NextTimerDue();
void KillTimers(HWND hwnd);

}  // namespace platform
