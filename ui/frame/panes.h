// The frame's small panes: the formula edit pane, the address box, the status bar and its menu help line.
#pragma once

#include "platform/types.h"

constexpr char kEditPaneClass[] = "QKEdit";
constexpr char kAddressBoxClass[] = "QKInfo";
constexpr char kStatusBarClass[] = "QKLSts";
constexpr char kHelpLineClass[] = "QKLSHelp";
constexpr char kDisplayPaneClass[] = "QKFzDsp";

LRESULT CEditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT InfoWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT LStatusWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT LSHelpWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Takes back the last change in the edit pane, which may itself have been an undo.
void UndoTyping();
bool IsTypingUndone();
