// The selection's highlight, which inverts the pixels under it. Only the active window shows one. DrawSele is
// declared in engine/host.h.
#pragma once

#include "engine/host.h"

// Inverts the highlight within the context's clip region; the labels only for whole rows or columns.
void FlipSele(HWND hWnd, HDC hDC, const SHEET* sheet);

// Moves the selection's moving corner, and inverts only what that changes.
void DrawSeleDiff(HWND hWnd, SHEET* sheet, int row, int col);
