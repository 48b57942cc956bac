// The panel of buttons at the top left, which also commits and cancels entries.
#pragma once

#include "platform/types.h"

constexpr char kEntryPanelClass[] = "QKUSts";

// The pictures are needed for as long as the panel exists.
void LoadButtonPictures();
void KillButtonPictures();

LRESULT UStatusWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
