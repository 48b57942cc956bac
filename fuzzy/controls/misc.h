// What every dialog needs: messages and a place on the screen.
#pragma once

#include "platform/types.h"

// Shows string `id`, formatted with the further arguments, under the product's name. Returns the button.
int QLError(HWND hwnd, UINT bFlags, int id, ...);

// Moves a window to the middle of the screen.
void CenterWindow(HWND hWnd, bool rpnt = false);
