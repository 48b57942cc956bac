// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "ui/frame/app_objects.h"
// A weak definition gives way at link time to an ordinary one of the same name and parameters,
// with no clash. If the parameters differ, C++ sees another function, and the weak one stays in
// use. The empty braces yield the result type's zero value: here false, which a caller that tests
// it takes as failure.
[[gnu::weak]] bool MakeDefaultFonts() { return {}; }
[[gnu::weak]] bool MakeAppObjects() { return {}; }
[[gnu::weak]] void KillAppObjects() {  }

#include "ui/frame/app_files.h"
// The result is an empty path, so test for that before opening anything with it.
[[gnu::weak]] NativePath AppFileToWrite(std::string_view name) { return {}; }
[[gnu::weak]] NativePath AppFileToRead(std::string_view name) { return {}; }

#include "ui/frame/frame.h"
// Answers 0 to each message, WM_NCCREATE included, where 0 makes Windows give up creating the
// window. The ordinary definition in frame.cpp replaces this one, and likewise the three below it.
[[gnu::weak]] LRESULT QKFrameWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) { return {}; }
[[gnu::weak]] std::vector<HWND> SheetWindows() { return {}; }
[[gnu::weak]] bool QueryCloseAllChildren() { return {}; }
[[gnu::weak]] void CloseAllChildren() {  }

#include "ui/frame/progress_dialog.h"
// Returns a null handle, so no window exists to be updated or closed afterwards.
[[gnu::weak]] HWND ShowStatus(HWND hWnd, std::string_view caption, bool cancel) { return {}; }
[[gnu::weak]] void RepaintStatus() {  }

#include "ui/frame/program.h"
// False, so a caller that checks it sees a start that failed.
[[gnu::weak]] bool StartProgram(const NativePath& appDir, const NativePath& commandLine) { return {}; }
[[gnu::weak]] void StopProgram() {  }
[[gnu::weak]] void DoQKMessage(MSG* msg) {  }
[[gnu::weak]] bool CheckMessageQueue() { return {}; }

#include "ui/prefs/general_prefs.h"
[[gnu::weak]] void DefaultPrefs() {  }
[[gnu::weak]] bool LoadPrefs(bool Quiet) { return {}; }
[[gnu::weak]] bool SavePrefs(bool Quiet) { return {}; }

#include "ui/sheet/address.h"
[[gnu::weak]] std::string ColAddr(int col) { return {}; }
[[gnu::weak]] std::string RowAddr(int row) { return {}; }
[[gnu::weak]] std::string GetSeleDesc(const SHEET* sheet) { return {}; }
[[gnu::weak]] void ShowAddressText(std::string text) {  }
[[gnu::weak]] void ShowHotAddress(const SHEET* sheet) {  }

#include "ui/sheet/geometry.h"
// An empty optional means that there is no such cell. The functions below that return a plain RECT
// can't say so: they give four zeros, which is an empty rectangle at the origin.
[[gnu::weak]] std::optional<COORD> InVirtCell(const SHEET* sheet, POINT point) { return {}; }
[[gnu::weak]] RECT RectToCell(const SHEET* sheet, const RECT& pixels) { return {}; }
[[gnu::weak]] RECT RectToDisp(HWND hwnd, const SHEET* sheet, const RECT& cells) { return {}; }
[[gnu::weak]] bool OverlapRect(const RECT& a, const RECT& b) { return {}; }
[[gnu::weak]] RECT AlignBound(RECT text, const RECT& area, UINT DTfmt) { return {}; }
[[gnu::weak]] std::optional<RECT> GetSeleRect(HWND hwnd, const SHEET* sheet) { return {}; }
[[gnu::weak]] RECT GetGridRect(HWND hwnd, const SHEET* sheet) { return {}; }

#include "ui/sheet/painting.h"
[[gnu::weak]] void DrawSheet(HWND hWnd, HDC hDC, SHEET* sheet) {  }
[[gnu::weak]] void DrawEmptyCell(const SheetCanvas& canvas, int row, int col) {  }
[[gnu::weak]] void DrawRowTexts(const SheetCanvas& canvas, int row, int firstCol, int lastCol) {  }
[[gnu::weak]] bool DrawGraph(const SheetCanvas& canvas, int gIndx) { return {}; }
[[gnu::weak]] std::optional<RECT> SizeCellText(HDC hDC, const SHEET* sheet, int row, int col) { return {}; }
// A null handle, not a default font.
[[gnu::weak]] HFONT CellFont(const SHEET* sheet, int row, int col) { return {}; }

#include "ui/sheet/draw_tools.h"
[[gnu::weak]] void MakeDrawTools() {  }
[[gnu::weak]] void KillDrawTools() {  }

#include "ui/sheet/marquee.h"
[[gnu::weak]] void StartMarquee(HWND hwnd) {  }
[[gnu::weak]] void StepMarquee(HWND hwnd) {  }
[[gnu::weak]] void StopMarquee(HWND hwnd) {  }
[[gnu::weak]] void ClearClipboard(HWND owner) {  }
[[gnu::weak]] void EndPendingCopy(HWND owner) {  }

#include "ui/sheet/navigation.h"
// The result is 0 whatever pos was, so it says nothing about where the sheet stands.
[[gnu::weak]] int VScrollSheet(HWND hwnd, SHEET* sheet, int pos) { return {}; }
[[gnu::weak]] int HScrollSheet(HWND hwnd, SHEET* sheet, int pos) { return {}; }
[[gnu::weak]] void SeleOneCell(HWND hwnd, SHEET* sheet, int row, int col, bool Update) {  }

#include "ui/sheet/worksheet.h"
// Messages don't reach DefMDIChildProc from here, so not even the default handling of a document
// window takes place.
[[gnu::weak]] LRESULT QKMDIChildWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) { return {}; }
// The ordinary definition in frame.cpp, which moves the pane to its new rectangle, takes the place
// of this one.
[[gnu::weak]] void PlaceEditPane() {}
