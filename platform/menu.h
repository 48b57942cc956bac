// Menus and accelerators.
#pragma once

#include <string>
#include <string_view>

#include "platform/message_queue.h"

// The flags of WM_MENUSELECT.
constexpr WORD MF_GRAYED = 0x0001;
constexpr WORD MF_POPUP = 0x0010;
constexpr WORD kMenuClosed = 0xFFFF;

// The items of a document window's own menu, as WM_MENUSELECT names them.
constexpr int SC_SIZE = 0xF000;
constexpr int SC_MOVE = 0xF010;
constexpr int SC_MINIMIZE = 0xF020;
constexpr int SC_MAXIMIZE = 0xF030;
constexpr int SC_NEXTWINDOW = 0xF040;
constexpr int SC_PREVWINDOW = 0xF050;
constexpr int SC_CLOSE = 0xF060;
constexpr int SC_RESTORE = 0xF120;

// The menu bar of the window's class; it is there by WM_CREATE.
HMENU GetMenu(HWND hwnd);

// Separators count as positions.
HMENU GetSubMenu(HMENU menu, int position);

// Items are found by their command, in the menu and all its popups. What follows a tab in a text is only
// shown: the accelerator table has the keys.
void EnableMenuItem(HMENU menu, int id, bool enable);
bool IsMenuItemEnabled(HMENU menu, int id);
void SetMenuItemText(HMENU menu, int id, std::string_view text);
std::string GetMenuItemText(HMENU menu, int id);

HACCEL LoadAccelerators(std::string_view name);

// True when the key is in the table. Sends WM_INITMENU and then, unless the item is greyed, WM_COMMAND.
// Always false while the window is disabled.
bool TranslateAccelerator(HWND hwnd, HACCEL table, const MSG& msg);
