// Messages from the string table, and a place on the screen.
#pragma once

#include "platform/types.h"

// Shows string `id`, formatted with the further arguments, under the product's name. Returns the button.
int QLError(HWND hwnd, UINT bFlags, int id, ...);

// Moves a window to the middle of the screen. A dialog opens there by itself.
void CenterWindow(HWND hWnd);
