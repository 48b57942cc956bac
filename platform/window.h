// Windows and their classes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/messages.h"
#include "platform/styles.h"
#include "platform/system.h"

using WNDPROC = LRESULT (*)(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Without it a second click is one more button-down.
constexpr UINT CS_DBLCLKS = 0x0008;

struct WNDCLASS {
    std::string name;
    WNDPROC proc = nullptr;
    UINT style = 0;
    HCURSOR cursor = IDC_ARROW;
    SystemColor background = COLOR_WINDOW;
    std::string icon;  // names of resources; empty for none
    std::string menu;
};

// False when the name is taken. "Button", "Edit", "Static", "ListBox", "ComboBox" and "ScrollBar" are the
// layer's own. Names compare without regard to case.
bool RegisterClass(const WNDCLASS& windowClass);
void UnregisterClass(std::string_view name);

struct CREATESTRUCT {
    std::string_view className;
    std::string_view text;
    DWORD style = 0;
    RECT rect{};  // with the border; in the parent's client area, or on the screen. Empty: the layer's choice
    HWND parent{};  // without WS_CHILD, the owner
    int id = 0;
    LPARAM param = 0;
};

// Sends WM_CREATE, then WM_SIZE, before it returns; null on failure. A child lies below its earlier
// siblings, except in a dialog. A visible top-level window takes the focus.
HWND CreateWindow(const CREATESTRUCT& create);

// Sends WM_DESTROY at once, to the window and then to its children. Its timers and owned windows go with it.
void DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);

// Validates on WM_PAINT, destroys on WM_CLOSE, and opens the menus on Alt with a letter.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// One pointer that the program keeps with a window; null at first, and for a dead window.
void SetWindowData(HWND hwnd, void* data);
void* GetWindowData(HWND hwnd);

template <typename T>
T* WindowData(HWND hwnd) {
    return static_cast<T*>(GetWindowData(hwnd));
}

// A static shows its new text without waiting for the message loop, and is cheap to set for every cell.
// An edit notifies its parent, and is then unmodified with nothing to undo.
void SetWindowText(HWND hwnd, std::string_view text);
std::string GetWindowText(HWND hwnd);
int GetWindowTextLength(HWND hwnd);

// The parent, or a top-level window's owner.
HWND GetParent(HWND hwnd);

// In order of creation; an MDI client's documents from the topmost down.
std::vector<HWND> GetChildWindows(HWND parent);
int GetDlgCtrlID(HWND hwnd);

enum ShowCommand { SW_HIDE, SW_SHOW, SW_SHOWMAXIMIZED };
void ShowWindow(HWND hwnd, ShowCommand command);

// True when its ancestors are shown too.
bool IsWindowVisible(HWND hwnd);

// A disabled window and its children take no input and lose the focus; the windows that it owns are not
// affected.
void EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);

// Left and top are 0.
RECT GetClientRect(HWND hwnd);

// With border and caption, on the screen.
RECT GetWindowRect(HWND hwnd);

// With its border, in its parent's client area: what MoveWindow takes for a child.
RECT GetChildRect(HWND hwnd);

// A window whose size changes gets WM_SIZE and is painted afresh.
void MoveWindow(HWND hwnd, const RECT& rect);

[[nodiscard]] POINT ClientToScreen(HWND hwnd, POINT point);
[[nodiscard]] POINT ScreenToClient(HWND hwnd, POINT point);
