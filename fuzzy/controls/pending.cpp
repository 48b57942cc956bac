// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "fuzzy/controls/colctrl.h"
// A weak definition gives way at link time to an ordinary one with the same signature. The
// HINSTANCE parameter makes this an overload apart from the InitColCtrl of the header.
[[gnu::weak]] bool InitColCtrl(HINSTANCE hInstance) { return true; }
[[gnu::weak]] void KillColCtrl(HINSTANCE hInstance) {  }
// This signature is the header's, so the definition in colctrl.cpp wins when both are linked.
[[gnu::weak]] HBRUSH CreateStyleBrush(int BrushStyle, COLORREF FillColor) { return {}; }
[[gnu::weak]] HWND NewColCtrl(HWND hDlg, int itmFrame, int itmNew, COLORREF itmColor) { return {}; }
[[gnu::weak]] HWND NewBshCtrl(HWND hDlg, int itmFrame, int itmNew, int itmBrush, bool itmStatic ) { return {}; }
[[gnu::weak]] HWND NewPenCtrl(HWND hDlg, int itmFrame, int itmNew, int itmStyle, int itmWidth, bool itmStatic ) { return {}; }

#include "fuzzy/controls/fuzinit.h"
[[gnu::weak]] bool InitQuenlide(HINSTANCE hInstance) { return true; }
[[gnu::weak]] bool CloseQuenlide(HINSTANCE hInstance) { return {}; }

#include "fuzzy/controls/misc.h"
// Likewise gives way to the QLError of misc.cpp.
[[gnu::weak]] int QLError(HWND hwnd, UINT bFlags, int id, ...) { return {}; }
[[gnu::weak]] void CenterWindow(HWND hWnd, bool rpnt ) {  }
