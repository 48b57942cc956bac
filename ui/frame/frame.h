// The frame window: it lays out the fixed panes around the worksheet windows, and closes the program.
#pragma once

#include <vector>

#include "engine/host.h"
#include "resources/ids/frame.h"

constexpr char kFrameClass[] = "QKFrame";

extern HWND hwndUStatus;  // the entry panel
extern HWND hwndLStatus;  // the status bar
extern HWND hwndLSHelp;   // the menu help line in it

extern int FDspWd, FDspHt;  // the display pane, which is as high as the band of panes
extern int InfoHt;          // the address box and the status texts

// The document that the start timer opens; empty for a new sheet.
extern NativePath pCmdLine;

LRESULT QKFrameWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

HMENU FramePopup(MenuBarPopup popup);

// Every worksheet window, from the topmost down.
std::vector<HWND> SheetWindows();

// Asks about each changed document in turn; false as soon as one must stay open.
bool QueryCloseAllChildren();

// Asks nothing, and leaves the MDI client hidden.
void CloseAllChildren();
