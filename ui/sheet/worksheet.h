// The worksheet window: the MDI child that shows and edits one document. Its state is a SheetWindow.
#pragma once

#include "engine/sheet_window.h"

constexpr char kSheetClass[] = "QKChild";

LRESULT QKMDIChildWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
