// Document windows inside a frame. Every call here has had its whole effect when it returns.
#pragma once

#include "platform/message_queue.h"
#include "platform/window.h"

struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu{};  // the popup that lists the documents
    int idFirstChild = 0;
};

// Like any child, the client lies below its earlier siblings.
HWND CreateMDIClient(HWND frame, const RECT& rect, int id, const CLIENTCREATESTRUCT& create);

// Sends WM_CREATE and activates the new window. WM_MDIACTIVATE always goes to the old window first, also
// precedes the active window's destruction, and is not sent when the program merely loses the focus.
HWND MDICreate(HWND client, std::string_view className, std::string_view title, DWORD style);

// The same, but the window goes behind the active one, which stays active and keeps the focus.
HWND MDICreateBehind(HWND client, std::string_view className, std::string_view title, DWORD style);

void MDIDestroy(HWND client, HWND child);
void MDIActivate(HWND client, HWND child);
HWND MDIGetActive(HWND client);

// Puts the active window at the bottom and activates the one that lay below it.
void MDINext(HWND client);
void MDITile(HWND client);
void MDICascade(HWND client);
void MDIIconArrange(HWND client);

// Also carries out the WM_COMMAND of an entry in the list of documents, and passes the focus to the
// active document.
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);

// Ctrl+F4 closes the active document and Ctrl+F6 or Ctrl+Tab goes to the next, or with Shift to the one
// before. True when the key was one of them.
bool TranslateMDISysAccel(HWND client, const MSG& msg);
