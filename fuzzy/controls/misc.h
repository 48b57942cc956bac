// Messages from the string table, and a place on the screen.
#pragma once

#include <cstdarg>

#include "platform/types.h"

// Shows string `id`, formatted with the further arguments, under the product's name. Returns the button.
int QLError(HWND hwnd, UINT bFlags, int id, ...);
int VQLError(HWND hwnd, UINT bFlags, int id, std::va_list arguments);

// Moves a window to the middle of the screen. A dialog opens there by itself.
void CenterWindow(HWND hWnd);
