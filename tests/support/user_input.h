// Plays the user. Input goes through the real queue, and each call returns when the program has dealt with
// it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/message_queue.h"

// Stands in for the body of the program's message loop. Without one, messages are translated and dispatched.
void SetDispatcher(std::function<void(MSG&)> dispatcher);

// Dispatches messages until none is left, or WM_QUIT is next.
void PumpMessages();

struct Held {
    bool control = false;
    bool shift = false;
    bool alt = false;
};
constexpr Held kCtrl{.control = true};
constexpr Held kShift{.shift = true};
constexpr Held kAlt{.alt = true};

// `key` is a VK_ code or a capital letter.
void PressKey(int key, Held held = {});

// All the keys are queued before the first is taken. "\n" is Enter and "\t" is Tab.
void TypeText(std::string_view text);

// The left button, at a point of the window's client area.
void MouseDown(HWND hwnd, POINT point, Held held = {});
void MouseMove(HWND hwnd, POINT point, Held held = {});
void MouseUp(HWND hwnd, POINT point, Held held = {});
void Click(HWND hwnd, POINT point, Held held = {});
void DoubleClick(HWND hwnd, POINT point);
void Drag(HWND hwnd, POINT from, POINT to);

// These fail the test if the control is missing, hidden or disabled.
void ClickButton(HWND parent, int id);
void FillField(HWND parent, int id, std::string_view text);
void ChooseItem(HWND parent, int id, std::string_view text);
void DoubleClickItem(HWND parent, int id, std::string_view text);

// The texts of a list box or a combo box.
std::vector<std::string> ListItems(HWND parent, int id);

// Opens the frame's menus and chooses the item; false, with nothing done, when it is greyed.
bool ChooseMenuItem(HWND frame, int id);

// Opens a document window's own menu, as a click on its icon does, runs `whileOpen` and closes the menu.
void OpenDocumentMenu(HWND document, const std::function<void()>& whileOpen);

// The close box of a top-level window.
void ClickCloseBox(HWND hwnd);

// The number of beeps since the last call.
int TakeBeeps();
