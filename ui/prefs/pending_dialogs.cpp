// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "ui/prefs/sheet_prefs.h"
[[gnu::weak]] void SetPrefs(HWND hwnd, WPARAM wParam) {}

#include "ui/prefs/general_dialog.h"
[[gnu::weak]] void SetGeneralPrefs(HWND hWnd) {}
