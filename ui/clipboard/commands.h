// The Cut, Copy, Paste and Paste Special commands of a worksheet window.
#pragma once

#include "platform/types.h"

// The window whose selection was cut and not yet pasted, or null.
extern HWND MoveSrc;

// Both set the window's marquee and start its timer.
void CopySelection(HWND hwnd);
void CutSelection(HWND hwnd);

void PasteClipboard(HWND hwnd, bool special);

// For a window that closes, reverts or loses the clipboard: what it had cut is a copy from now on.
void ForgetMove(HWND hwnd);
