// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "platform/application.h"
// Gives calls of the platform layer weak bodies that do nothing, so that a program using them
// links before the real ones are there. When another object file in the link defines the same
// function without the weak attribute, the linker takes that one and reports no duplicate. An
// archive member is not pulled in merely to replace a weak body. Results come from {}: 0, false, a
// null handle, or an empty string, vector or optional. No state is kept, so a getter does not see
// what a setter was given.
[[gnu::weak]] int WinMain(const NativePath& commandLine) { return {}; }

#include "platform/clock.h"
// Two readings differ by 0, so a loop that waits for time to pass does not end.
[[gnu::weak]] std::int64_t GetTickCount() { return {}; }
[[gnu::weak]] std::time_t GetCalendarTime() { return {}; }
// All fields are 0, which reads as day 0 of January 1900: tm_year counts from 1900 and tm_mon from
// 0, but tm_mday starts at 1.
[[gnu::weak]] std::tm GetLocalTime() { return {}; }
// The pointer is dropped, so the readings above stay at 0 whatever clock is passed.
[[gnu::weak]] void SetClock(const Clock* clock) {  }

#include "platform/common_dialogs.h"
// An empty optional, not a ChosenFile with empty fields, so test it before reading it.
// ChooseDirectory, ChooseFont and ChooseColor do not hand their initial value back either.
[[gnu::weak]] std::optional<ChosenFile> GetOpenFileName(const OPENFILENAME& request) { return {}; }
[[gnu::weak]] std::optional<ChosenFile> GetSaveFileName(const OPENFILENAME& request) { return {}; }
[[gnu::weak]] std::optional<NativePath> ChooseDirectory(HWND owner, std::string_view title, const NativePath& initial) { return {}; }
[[gnu::weak]] std::optional<LOGFONT> ChooseFont(HWND owner, const LOGFONT& initial, bool scalableOnly ) { return {}; }
[[gnu::weak]] std::optional<COLORREF> ChooseColor(HWND owner, std::string_view title, COLORREF initial) { return {}; }

#include "platform/controls.h"
[[gnu::weak]] void SetWindowFont(HWND control, HFONT font) {  }
[[gnu::weak]] void SetDefaultButton(HWND button, bool isDefault) {  }
[[gnu::weak]] void SetStaticBackground(HWND control, COLORREF colour) {  }
[[gnu::weak]] EditSelection EditGetSel(HWND edit) { return {}; }
[[gnu::weak]] void EditSetSel(HWND edit, int start, int end) {  }
[[gnu::weak]] void EditReplaceSel(HWND edit, std::string_view text) {  }
[[gnu::weak]] bool EditGetModify(HWND edit) { return {}; }
[[gnu::weak]] void EditSetModify(HWND edit, bool modified) {  }
[[gnu::weak]] void EditLimitText(HWND edit, int limit) {  }
[[gnu::weak]] int EditGetLineCount(HWND edit) { return {}; }
[[gnu::weak]] bool EditCanUndo(HWND edit) { return {}; }
[[gnu::weak]] void EditUndo(HWND edit) {  }
// Three calls return 0, 0 and 0, while ListGetCount stays at 0. Neither text nor data is kept, so
// ListGetItemData gives 0 afterwards.
[[gnu::weak]] int ListAddString(HWND list, std::string_view text, LPARAM data ) { return {}; }
[[gnu::weak]] int ListInsertString(HWND list, int index, std::string_view text, LPARAM data ) { return {}; }
[[gnu::weak]] void ListDeleteString(HWND list, int index) {  }
[[gnu::weak]] void ListResetContent(HWND list) {  }
[[gnu::weak]] int ListGetCount(HWND list) { return {}; }
[[gnu::weak]] int ListGetCurSel(HWND list) { return {}; }
[[gnu::weak]] void ListSetCurSel(HWND list, int index) {  }
[[gnu::weak]] std::string ListGetText(HWND list, int index) { return {}; }
[[gnu::weak]] LPARAM ListGetItemData(HWND list, int index) { return {}; }
[[gnu::weak]] int ListFindStringExact(HWND list, std::string_view text) { return {}; }
[[gnu::weak]] void ListSetTabStops(HWND list, const std::vector<int>& stops) {  }

#include "platform/dialog.h"
// Returns 0 at once. proc is not called, so nothing reads param and no EndDialog sets the result.
[[gnu::weak]] int DialogBoxParam(std::string_view name, HWND owner, DLGPROC proc, LPARAM param ) { return {}; }
[[gnu::weak]] void EndDialog(HWND dialog, int result) {  }
[[gnu::weak]] HWND CreateDialogParam(std::string_view name, HWND owner, DLGPROC proc, LPARAM param ) { return {}; }
// False stands for not handled, so a message loop that tests it goes on to TranslateMessage and
// DispatchMessage.
[[gnu::weak]] bool IsDialogMessage(HWND dialog, const MSG& msg) { return {}; }
[[gnu::weak]] LPARAM GetDialogParam(HWND dialog) { return {}; }
[[gnu::weak]] HWND GetDlgItem(HWND dialog, int id) { return {}; }
[[gnu::weak]] LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
[[gnu::weak]] void EnableDlgItem(HWND dialog, int id, bool enable) {  }
[[gnu::weak]] void ShowDlgItem(HWND dialog, int id, bool show) {  }
[[gnu::weak]] void FocusDlgItem(HWND dialog, int id) {  }
[[gnu::weak]] void SetDlgItemText(HWND dialog, int id, std::string_view text) {  }
[[gnu::weak]] std::string GetDlgItemText(HWND dialog, int id) { return {}; }
[[gnu::weak]] void SetDlgItemInt(HWND dialog, int id, int value) {  }
// Here {} is an optional without a value, which differs from a field that holds 0: value_or(5) on
// the result gives 5.
[[gnu::weak]] std::optional<int> GetDlgItemInt(HWND dialog, int id) { return {}; }
[[gnu::weak]] void CheckDlgButton(HWND dialog, int id, int state) {  }
[[gnu::weak]] int IsDlgButtonChecked(HWND dialog, int id) { return {}; }
[[gnu::weak]] void CheckRadioButton(HWND dialog, int firstId, int lastId, int id) {  }
[[gnu::weak]] void RefuseField(HWND dialog, int id, std::string_view message) {  }

#include "platform/help.h"
[[gnu::weak]] void WinHelp(HWND owner, HelpCommand command, int context ) {  }

#include "platform/input.h"
[[gnu::weak]] void SetFocus(HWND hwnd) {  }
// Null even right after SetFocus, as nothing records the window. GetCapture after SetCapture is
// the same.
[[gnu::weak]] HWND GetFocus() { return {}; }
[[gnu::weak]] bool IsKeyDown(int key) { return {}; }
[[gnu::weak]] POINT GetCursorPos() { return {}; }
[[gnu::weak]] HWND SetCapture(HWND hwnd) { return {}; }
[[gnu::weak]] void ReleaseCapture() {  }
[[gnu::weak]] HWND GetCapture() { return {}; }
[[gnu::weak]] HCURSOR SetCursor(HCURSOR cursor) { return {}; }

#include "platform/mdi.h"
[[gnu::weak]] HWND CreateMDIClient(HWND frame, const RECT& rect, int id, const CLIENTCREATESTRUCT& create) { return {}; }
[[gnu::weak]] HWND MDICreate(HWND client, std::string_view className, std::string_view title, DWORD style) { return {}; }
[[gnu::weak]] void MDIDestroy(HWND client, HWND child) {  }
[[gnu::weak]] void MDIActivate(HWND client, HWND child) {  }
[[gnu::weak]] HWND MDIGetActive(HWND client) { return {}; }
[[gnu::weak]] void MDINext(HWND client) {  }
[[gnu::weak]] void MDITile(HWND client) {  }
[[gnu::weak]] void MDICascade(HWND client) {  }
[[gnu::weak]] void MDIIconArrange(HWND client) {  }
// The message goes neither to the client nor to DefWindowProc; it ends here with 0.
[[gnu::weak]] LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
[[gnu::weak]] LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
[[gnu::weak]] bool TranslateMDISysAccel(HWND client, const MSG& msg) { return {}; }

#include "platform/menu.h"
[[gnu::weak]] HMENU GetMenu(HWND hwnd) { return {}; }
[[gnu::weak]] HMENU GetSystemMenu(HWND hwnd) { return {}; }
// The null handle can be passed on from GetMenu to here and then to EnableMenuItem, which changes
// nothing; IsMenuItemEnabled still says false.
[[gnu::weak]] HMENU GetSubMenu(HMENU menu, int position) { return {}; }
[[gnu::weak]] void EnableMenuItem(HMENU menu, int id, bool enable) {  }
[[gnu::weak]] bool IsMenuItemEnabled(HMENU menu, int id) { return {}; }
[[gnu::weak]] void SetMenuItemText(HMENU menu, int id, std::string_view text) {  }
[[gnu::weak]] std::string GetMenuItemText(HMENU menu, int id) { return {}; }
[[gnu::weak]] HACCEL LoadAccelerators(std::string_view name) { return {}; }
[[gnu::weak]] bool TranslateAccelerator(HWND hwnd, HACCEL table, const MSG& msg) { return {}; }

#include "platform/message_box.h"
// Shows nothing and does not wait for an answer. The result is 0 whatever flags asks for.
[[gnu::weak]] int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags) { return {}; }
[[gnu::weak]] void MessageBeep() {  }

#include "platform/message_queue.h"
// No window procedure runs, so anything one would write through a pointer in lParam stays as the
// caller left it.
[[gnu::weak]] LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam , LPARAM lParam ) { return {}; }
[[gnu::weak]] bool PostMessage(HWND hwnd, UINT message, WPARAM wParam , LPARAM lParam ) { return {}; }
[[gnu::weak]] void PostQuitMessage(int exitCode) {  }
// False on the first call, so a loop of the form while (GetMessage(msg)) ends before its body
// runs. msg keeps what the caller put in it.
[[gnu::weak]] bool GetMessage(MSG& msg) { return {}; }
[[gnu::weak]] bool PeekMessage(MSG& msg, PeekMode mode) { return {}; }
[[gnu::weak]] void TranslateMessage(const MSG& msg) {  }
[[gnu::weak]] LRESULT DispatchMessage(const MSG& msg) { return {}; }
[[gnu::weak]] bool SetTimer(HWND hwnd, int id, int milliseconds) { return {}; }
[[gnu::weak]] void KillTimer(HWND hwnd, int id) {  }

#include "platform/paint.h"
[[gnu::weak]] HDC GetDC(HWND hwnd) { return {}; }
[[gnu::weak]] void ReleaseDC(HWND hwnd, HDC hdc) {  }
[[gnu::weak]] PAINTSTRUCT BeginPaint(HWND hwnd) { return {}; }
[[gnu::weak]] void EndPaint(HWND hwnd, const PAINTSTRUCT& paint) {  }
[[gnu::weak]] void InvalidateRect(HWND hwnd, const RECT& rect, bool erase) {  }
[[gnu::weak]] void InvalidateWindow(HWND hwnd, bool erase) {  }
[[gnu::weak]] void UpdateWindow(HWND hwnd) {  }
[[gnu::weak]] RECT ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT& area) { return {}; }

#include "platform/scroll_bar.h"
[[gnu::weak]] void SetScrollRange(HWND hwnd, ScrollBarKind bar, int minimum, int maximum) {  }
[[gnu::weak]] void SetScrollPos(HWND hwnd, ScrollBarKind bar, int position) {  }
[[gnu::weak]] int GetScrollPos(HWND hwnd, ScrollBarKind bar) { return {}; }
[[gnu::weak]] ScrollRange GetScrollRange(HWND hwnd, ScrollBarKind bar) { return {}; }

#include "platform/system.h"
// 0 for every metric, so a caller that divides by one needs a guard.
[[gnu::weak]] int GetSystemMetrics(SystemMetric metric) { return {}; }

#include "platform/window.h"
[[gnu::weak]] bool RegisterClass(const WNDCLASS& windowClass) { return {}; }
[[gnu::weak]] void UnregisterClass(std::string_view name) {  }
// Null is the sign of failure. No WM_CREATE or WM_SIZE is sent, so data that a window procedure
// sets up in answer to them is not made.
[[gnu::weak]] HWND CreateWindow(const CREATESTRUCT& create) { return {}; }
[[gnu::weak]] void DestroyWindow(HWND hwnd) {  }
[[gnu::weak]] bool IsWindow(HWND hwnd) { return {}; }
// WM_PAINT validates nothing and WM_CLOSE destroys nothing in this body: both get 0 like any other
// message.
[[gnu::weak]] LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
[[gnu::weak]] void SetWindowData(HWND hwnd, void* data) {  }
// Null even after SetWindowData, and WindowData passes that null on, so a window procedure must
// test for it as it would for a dead window.
[[gnu::weak]] void* GetWindowData(HWND hwnd) { return {}; }
[[gnu::weak]] void SetWindowText(HWND hwnd, std::string_view text) {  }
[[gnu::weak]] std::string GetWindowText(HWND hwnd) { return {}; }
[[gnu::weak]] int GetWindowTextLength(HWND hwnd) { return {}; }
[[gnu::weak]] HWND GetParent(HWND hwnd) { return {}; }
[[gnu::weak]] std::vector<HWND> GetChildWindows(HWND parent) { return {}; }
[[gnu::weak]] int GetDlgCtrlID(HWND hwnd) { return {}; }
[[gnu::weak]] void ShowWindow(HWND hwnd, ShowCommand command) {  }
[[gnu::weak]] bool IsWindowVisible(HWND hwnd) { return {}; }
[[gnu::weak]] void EnableWindow(HWND hwnd, bool enable) {  }
[[gnu::weak]] bool IsWindowEnabled(HWND hwnd) { return {}; }
[[gnu::weak]] void BringWindowToTop(HWND hwnd) {  }
[[gnu::weak]] RECT GetClientRect(HWND hwnd) { return {}; }
[[gnu::weak]] RECT GetWindowRect(HWND hwnd) { return {}; }
[[gnu::weak]] RECT GetChildRect(HWND hwnd) { return {}; }
[[gnu::weak]] void MoveWindow(HWND hwnd, const RECT& rect) {  }
// The result is not the point passed in: {10, 20} becomes {0, 0}. ScreenToClient does the same, so
// the two do not undo each other here.
[[gnu::weak]] POINT ClientToScreen(HWND hwnd, POINT point) { return {}; }
[[gnu::weak]] POINT ScreenToClient(HWND hwnd, POINT point) { return {}; }
