// What a window shows.
#pragma once

#include <vector>

#include "platform/types.h"

// The retained pixels of a window's client area, without its children. Nothing is painted first.
COLORREF WindowPixel(HWND hwnd, POINT point);

// Row by row, to compare what is shown before and after.
std::vector<COLORREF> WindowPixels(HWND hwnd);
int CountPixels(HWND hwnd, const RECT& area, COLORREF colour);

// The window or dialog as the user sees it, with its controls, as a PNG file.
bool SaveWindowPicture(HWND hwnd, const NativePath& path);
