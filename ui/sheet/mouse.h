// The mouse in a worksheet window. `keys` holds the MK_ flags.
#pragma once

#include "engine/sheet.h"

void OnSheetButtonDown(HWND hwnd, SHEET* sheet, POINT point, WPARAM keys);
void OnSheetMouseMove(HWND hwnd, SHEET* sheet, POINT point, WPARAM keys);
void OnSheetDoubleClick(HWND hwnd, SHEET* sheet, POINT point);
