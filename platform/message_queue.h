// The message queue and the timers. Window procedures run only from these calls, never behind the
// program's back.
#pragma once

#include "platform/messages.h"

struct MSG {
    HWND hwnd{};
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    char character = 0;  // what a key-down types, for TranslateMessage
};

// Calls the window's procedure; 0 for a dead window.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int exitCode);

// Waits, using no processor, for the next message: posted ones first, then input, paints and timers. A key
// goes to the window that has the focus at this moment. False for WM_QUIT.
bool GetMessage(MSG& msg);

// The same without waiting; false when there is nothing, true for WM_QUIT.
enum PeekMode { PM_NOREMOVE, PM_REMOVE };
bool PeekMessage(MSG& msg, PeekMode mode);

// PeekMessage looks for new input only every few milliseconds. This takes in at once what the desktop has
// delivered, for a choice that depends on whether a key was pressed in the meantime.
void TakeDeliveredInput();

// Posts the WM_CHAR of a key-down.
void TranslateMessage(const MSG& msg);
LRESULT DispatchMessage(const MSG& msg);

// Starts or restarts a timer. It ticks inside modal loops too, and its ticks never pile up.
bool SetTimer(HWND hwnd, int id, int milliseconds);
void KillTimer(HWND hwnd, int id);
