// The layer's side of the menus.
#pragma once

#include <QMenuBar>
#include <string_view>

#include "platform/types.h"

namespace platform {

// Fills the bar from the resource of that name. Its messages go to `owner`.
HMENU BuildMenuBar(QMenuBar& bar, std::string_view name, HWND owner);

// Null for a menu bar or a dead handle.
QMenu* FindPopup(HMENU menu);

// Null when neither the menu nor its popups have the command.
QAction* FindMenuItem(HMENU menu, int id);

void AddMenuItem(QMenu& popup, const QString& text, int id, HWND owner);

// Makes an item that Qt owns send WM_MENUSELECT as `id`, and its popup report when it closes.
void ReportSelection(QAction& item, int id, HWND owner);
void ReportClosing(QMenu& popup, HWND owner);

// Makes a popup that Qt owns report itself, as one of the owner's menu bar, when it opens.
void ReportOpening(QMenu& popup, HWND owner);

// Opens the popup whose title has that letter, or the first for VK_F10.
void OpenMenuByKey(HWND frame, int key);

}  // namespace platform
