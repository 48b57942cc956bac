/*
 * Runs the program's main window. One function works out the rectangles of the panes from the
 * client area, the shared pane sizes and the number of lines in the formula entry; creation,
 * resizing and a growing entry place windows from its answer, so those sizes must be set before it
 * is called. The window procedure hands messages to small handlers: a command may first end a
 * pending copy, a one-shot timer opens the starting document and then starts the clock, and
 * closing asks the sheets before it destroys them.
 */
#include "ui/frame/frame.h"

#include <algorithm>

#include "files/documents.h"
#include "links/links.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/help.h"
#include "platform/mdi.h"
#include "platform/menu.h"
#include "platform/paint.h"
#include "resources/ids/commands.h"
#include "resources/ids/frame.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/commands.h"
#include "ui/frame/entry_panel.h"
#include "ui/frame/menu_state.h"
#include "ui/frame/panes.h"
#include "ui/print/printer.h"
#include "ui/sheet/draw_tools.h"
#include "ui/sheet/marquee.h"

HWND hwndFrame, hwndMDIClient, hwndActive;
HWND hwndUStatus, hwndLStatus, hwndCEdit, hwndInfo, hwndCellVemo;
FuzNum* gQKFzDsp;
NMATTR gQKFzAttr;
// Set in OnCreate before the first LayOut, which takes these sizes as given.
int FDspWd, FDspHt, InfoHt;
NativePath pCmdLine;

namespace {

constexpr int kPanelWidth = 128;  // of the entry panel, and the address box under it
constexpr int kEditPanePadding = 6;
constexpr int kClockRate = 1000;  // milliseconds

// In the frame's client coordinates, with right and bottom exclusive.
struct Layout {
    RECT panel, address, edit, display, client, status;
};

// A band of panes runs along the top and the status bar along the bottom. A long entry makes the edit pane
// reach down over the documents. Neighbours overlap by a pixel, to share their border.
Layout LayOut(HWND frame) {
    const RECT area = GetClientRect(frame);
    // With an area of 800 by 600, FDspWd 192, FDspHt 96 and InfoHt 20, the display pane starts at
    // 608, the status bar at 580, and the documents fill 96 to 580. The lower bounds keep a small
    // frame from turning the edit pane or the client rectangle inside out.
    const int displayLeft = std::max(area.right - FDspWd, kPanelWidth);
    const int statusTop = std::max(area.bottom - InfoHt, FDspHt);
    // Five lines with lnht at 16 need 5 * 16 + 6 = 86 pixels; a short entry still gets at least
    // InfoHt.
    const int editHeight = EditGetLineCount(hCellTextEdit) * lnht + kEditPanePadding;
    return {.panel = {0, 0, kPanelWidth, FDspHt - InfoHt + 1},
            .address = {0, FDspHt - InfoHt, kPanelWidth, FDspHt},
            .edit = {kPanelWidth - 1, 0, displayLeft + 1, std::max(editHeight, InfoHt)},
            .display = {displayLeft, 0, displayLeft + FDspWd, FDspHt},
            .client = {0, FDspHt, area.right, statusTop},
            .status = {0, statusTop, area.right, statusTop + InfoHt}};
}

void OnCreate(HWND hwnd) {
    // FramePopup finds the menu through this handle, so it is set before the MDI client is made.
    hwndFrame = hwnd;
    FDspHt = logpy;
    FDspWd = 2 * logpx;
    InfoHt = GetSystemMetrics(SM_CYCAPTION);

    const Layout layout = LayOut(hwnd);
    const auto makePane = [hwnd](const char* className, const RECT& rect, int id) {
        return CreateWindow({className, "", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, hwnd, id});
    };
    hwndCellVemo = makePane(kDisplayPaneClass, layout.display, kIdDisplayPane);
    gQKFzDsp = NewFuzNum();
    hwndInfo = makePane(kAddressBoxClass, layout.address, kIdAddressBox);
    hwndUStatus = makePane(kEntryPanelClass, layout.panel, kIdEntryPanel);
    hwndCEdit = makePane(kEditPaneClass, layout.edit, kIdEditPane);
    hwndLStatus = makePane(kStatusBarClass, layout.status, kIdStatusBar);

    // Made last, so that it lies below the edit pane.
    hwndMDIClient = CreateMDIClient(hwnd, layout.client, kIdMdiClient,
                                    {FramePopup(MenuBarPopup::Window), kCmdFirstWindow});
    SetUpPrinter();
}

void OnSize(HWND hwnd) {
    const Layout layout = LayOut(hwnd);
    MoveWindow(hwndCellVemo, layout.display);
    MoveWindow(hwndInfo, layout.address);
    MoveWindow(hwndUStatus, layout.panel);
    MoveWindow(hwndCEdit, layout.edit);
    MoveWindow(hwndLStatus, layout.status);
    MoveWindow(hwndMDIClient, layout.client);
    PlaceEditPane();  // again, since its lines wrap differently at the new width
}

void OnPaint(HWND hwnd) {
    const PaintDC dc(hwnd);
    // The one-pixel row just above the documents: row 95 when FDspHt is 96.
    FillRect(dc, {0, FDspHt - 1, GetClientRect(hwnd).right, FDspHt}, BShBr);
}

// These leave the sheets as they are, or are what a copy was made for.
bool KeepsPendingCopy(int id) {
    constexpr int kKeeping[] = {kCmdNew,          kCmdOpen,         kCmdCut,       kCmdCopy,
                                kCmdPaste,        kCmdPasteSpecial, kCmdPasteLink, kCmdClearClipboard,
                                kCmdPasteGraphic, kCmdGoTo};
    // The two ranges depend on the numeric order of the command ids, so an id inserted between
    // their ends joins the exceptions too.
    return std::ranges::count(kKeeping, id) > 0 || (id >= kCmdTile && id <= kCmdCloseAll) ||
           (id >= kCmdFirstWindow && id <= kCmdAbout);  // the list of documents runs up to the Help items
}

void OnCommand(HWND hwnd, int id, LPARAM lParam) {
    // Runs before the command, which then finds the copy already ended.
    if (!KeepsPendingCopy(id)) EndPendingCopy(hwnd);
    CommandHandler(hwnd, id, lParam);
}

void OnTimer(HWND hwnd, int id) {
    if (id == kTimerStart) {
        // A Windows timer repeats until it is killed. That is done first, so that messages handled
        // while the file opens can't start the opening again.
        KillTimer(hwnd, kTimerStart);
        AddFile(std::exchange(pCmdLine, {}));
        SetTimer(hwnd, kTimerClock, kClockRate);
    } else if (id == kTimerClock) {
        // Posted, not sent, so the frame doesn't wait for the sheets to handle the tick.
        for (const HWND child : SheetWindows()) PostMessage(child, WM_TIMER, kTimerClock);
    }
}

void OnClose(HWND hwnd) {
    // No sheet is destroyed before this question is settled.
    if (!QueryCloseAllChildren()) return;
    CloseAllChildren();
    DestroyWindow(hwnd);
}

void OnDestroy(HWND hwnd) {
    WinHelp(hwnd, HELP_QUIT);
    KillTimer(hwnd, kTimerClock);
    gQKFzDsp = KillFuzNum(gQKFzDsp);
    // Links end while both DDE sides are still initialised.
    KillAllLinks();
    UninitClientDDE();
    UninitServerDDE();
    PostQuitMessage(0);
}

}  // namespace

LRESULT QKFrameWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: OnCreate(hwnd); return 0;
        // DefFrameProc would stretch the MDI client over the whole client area on this message, so
        // it is not passed on.
        case WM_SIZE: OnSize(hwnd); return 0;
        case WM_PAINT: OnPaint(hwnd); return 0;
        // Windows announces changed settings with these two, so the printer is set up again.
        case WM_WININICHANGE:
        case WM_DEVMODECHANGE: SetUpPrinter(); return 0;
        case WM_COMMAND: OnCommand(hwnd, wParam, lParam); return 0;
        case WM_TIMER: OnTimer(hwnd, wParam); return 0;
        case WM_INITMENU: InitializeMenu(static_cast<HMENU>(wParam)); return 0;
        case WM_MENUSELECT: return SendMessage(hwndLSHelp, msg, wParam, lParam);
        case WM_CLOSE: OnClose(hwnd); return 0;
        case WM_QUERYENDSESSION: return QueryCloseAllChildren();
        case WM_DESTROY: OnDestroy(hwnd); return 0;
        default: return DefFrameProc(hwnd, hwndMDIClient, msg, wParam, lParam);
    }
}

HMENU FramePopup(MenuBarPopup popup) {
    // The enumerator's value counts popups from the left of the menu bar, starting at 0, so
    // MenuBarPopup must keep the bar's order.
    return GetSubMenu(GetMenu(hwndFrame), static_cast<int>(popup));
}

void PlaceEditPane() {
    // Reads the line count again, so call it when the entry gains or loses a line.
    MoveWindow(hwndCEdit, LayOut(hwndFrame).edit);
}

std::vector<HWND> SheetWindows() {
    return GetChildWindows(hwndMDIClient);
}

bool QueryCloseAllChildren() {
    return std::ranges::none_of(SheetWindows(),
                                [](HWND child) { return SendMessage(child, WM_QUERYENDSESSION); });
}

void CloseAllChildren() {
    ShowWindow(hwndMDIClient, SW_HIDE);
    // The list is a copy, so destroying a window doesn't disturb the loop.
    for (const HWND child : SheetWindows()) MDIDestroy(hwndMDIClient, child);
}
