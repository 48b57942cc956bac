// The frame's pane that charts the current cell's fuzzy number, `gQKFzDsp`.
#pragma once

#include "platform/types.h"

void DrawQkFzDsp(HWND hWnd, HDC hDC);

// The procedure of class "QKFzDsp".
LRESULT QKFzDspProc(HWND hWnd, UINT iMessage, WPARAM wParam, LPARAM lParam);
