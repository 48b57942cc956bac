// The keyboard focus, the state of the keys, the mouse capture and the cursor.
#pragma once

#include "platform/keys.h"
#include "platform/scope_exit.h"
#include "platform/types.h"

// A disabled window is refused. Menus leave the focus alone, and it comes back after a dialog or a box.
void SetFocus(HWND hwnd);
HWND GetFocus();

// VK_SHIFT, VK_CONTROL or VK_MENU, as of the last input message taken from the queue.
bool IsKeyDown(int key);

// Sends the mouse messages of the program's windows to `hwnd`, also from outside it while a button is held.
// The desktop's pointer is never grabbed. Returns the window that had the capture.
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();

constexpr HCURSOR IDC_ARROW{1};
constexpr HCURSOR IDC_CROSS{2};
constexpr HCURSOR IDC_WAIT{3};
constexpr HCURSOR IDC_SIZENS{4};
constexpr HCURSOR IDC_SIZEWE{5};
constexpr HCURSOR IDC_SIZENWSE{6};
constexpr HCURSOR IDC_SIZENESW{7};

// Holds until the mouse moves without a capture. Null stands for each window's own cursor. Returns the
// cursor that was set before.
HCURSOR SetCursor(HCURSOR cursor);

class [[nodiscard]] CursorScope : NonCopyable {
public:
    explicit CursorScope(HCURSOR cursor) : previous_(SetCursor(cursor)) {}
    ~CursorScope() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};

// Scopes nest: the capture goes back to the window that had it.
class [[nodiscard]] CaptureScope : NonCopyable {
public:
    explicit CaptureScope(HWND hwnd) : previous_(SetCapture(hwnd)) {}
    ~CaptureScope() { SetCapture(previous_); }

private:
    HWND previous_;
};
