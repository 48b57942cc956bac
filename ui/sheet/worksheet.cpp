/*
 * Runs the worksheet window: keeps a SheetWindow for each handle, makes and frees its sheet, and
 * passes messages on to the mouse, keyboard, scrolling, saving and painting code.
 * QKMDIChildWndProc answers first what must work without a sheet; the rest goes to OnSheetMessage
 * if there is a sheet, and to DefMDIChildProc if it was not handled. GetSheetWindow and GetSheet
 * lead from a handle to its state, and give null before WM_CREATE and after WM_DESTROY.
 */
#include "ui/sheet/worksheet.h"

#include <memory>
#include <vector>

#include "engine/entry.h"
#include "engine/fuzzy_display.h"
#include "engine/recalc.h"
#include "engine/store.h"
#include "platform/file.h"
#include "platform/mdi.h"
#include "platform/paint.h"
#include "resources/ids/commands.h"
#include "ui/clipboard/commands.h"
#include "ui/frame/frame.h"
#include "ui/sheet/address.h"
#include "ui/sheet/commands.h"
#include "ui/sheet/drag.h"
#include "ui/sheet/keyboard.h"
#include "ui/sheet/marquee.h"
#include "ui/sheet/mouse.h"
#include "ui/sheet/navigation.h"
#include "ui/sheet/painting.h"
#include "ui/sheet/saving.h"

namespace {

// By window handle, since recalculation asks for every cell.
std::vector<std::unique_ptr<SheetWindow>> gSheetWindows;

// Without memory for a sheet the window shows nothing and ignores its input.
void OnCreate(HWND hwnd) {
    // The handle itself is the index, so handle 7 needs a table of 8. Slots in between stay null.
    if (gSheetWindows.size() <= hwnd) gSheetWindows.resize(hwnd + 1);
    SHEET* sheet = NewSheet();
    if (sheet) sheet->Owner = hwnd;
    gSheetWindows[hwnd].reset(new SheetWindow{.sheet = sheet});
}

void OnDestroy(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return;
    // The timer message that would enable the entry field again cannot reach a destroyed window,
    // so it is done here.
    if (window->flags.Any(SheetFlag::Committing)) EnableWindow(hCellTextEdit, true);
    CancelDrag(hwnd);
    ForgetMove(hwnd);
    SetNoUndo(hwnd);
    CloseFile(window->file);
    if (window->sheet) KillSheetLinks(hwnd, window->sheet);
    // The pointer is cleared before KillSheet runs, so that GetSheet gives null, not a sheet that
    // is half freed, if it is asked meanwhile.
    KillSheet(std::exchange(window->sheet, nullptr));
    gSheetWindows[hwnd].reset();
}

// Null while a document is being read into it.
SHEET* ShownSheet(HWND hwnd) {
    const SheetWindow* window = GetSheetWindow(hwnd);
    return window && !window->loading ? window->sheet : nullptr;
}

void OnPaint(HWND hwnd) {
    // Validating clears the update region; without it WM_PAINT would keep coming back during the
    // job.
    SHEET* sheet = ShownSheet(hwnd);
    // The old pixels stay, unerased, until the job is over.
    if (sheet && GetSheetWindow(hwnd)->flags.Any(SheetFlag::Printing)) return ValidateWindow(hwnd);
    // Taken even when there is no sheet to draw, because beginning a paint is what validates the
    // window.
    const PaintDC dc(hwnd);
    if (!sheet) return;
    DrawSheet(hwnd, dc, sheet);
    // Follows DrawSheet, which has just recorded how many rows and columns show.
    UpdateScrollBars(hwnd, sheet);
}

void OnActivate(HWND hwnd) {
    hwndActive = hwnd;
    if (SHEET* sheet = ShownSheet(hwnd)) {
        // Pairs with the DrawSele in OnDeactivate, which takes the highlight off again.
        DrawSele(hwnd, sheet);
        HCelltoEC(hwnd, sheet);
        ShowHotAddress(sheet);
    }
    SetFocus(hwnd);
}

void OnDeactivate(HWND hwnd) {
    CancelDrag(hwnd);
    if (SHEET* sheet = ShownSheet(hwnd)) {
        // The commit reads the entry field, so it must come before the field is emptied and while
        // hwndActive still names this window.
        ECtoHCell(hwnd, sheet);
        SetWindowText(hCellTextEdit, "");
        SizeEditCtrl();
        DropFuzzyDisplay();
        DrawSele(hwnd, sheet);
        ShowAddressText("");
    }
    hwndActive = {};
}

// Ends the state in which the entry field is disabled during a commit. OnDestroy enables the field
// itself when the window goes before this timer fires.
void OnEntryDone(HWND hwnd) {
    RefuseWaitingEnters();
    GetSheetWindow(hwnd)->flags.Clear(SheetFlag::Committing);
    EnableWindow(hCellTextEdit, true);
}

void OnTimer(HWND hwnd, SHEET* sheet, int id) {
    switch (id) {
        case kTimerMarquee: return StepMarquee(hwnd);
        case kTimerCalc: return CalcTick(hwnd);
        case kTimerAutoScroll: return AutoScroll(hwnd, sheet);
        case kTimerEntryDone: return OnEntryDone(hwnd);
        case kTimerClock: return ClockTick(hwnd);
    }
}

void OnClipboardLost(HWND hwnd) {
    ForgetMove(hwnd);
    StopMarquee(hwnd);
}

// The messages that need a sheet. False for one that is not handled.
bool OnSheetMessage(HWND hwnd, SHEET* sheet, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        // Commands and keys report whether they were handled. A false lets DefMDIChildProc have
        // them, which the MDI menu and keys depend on.
        case WM_COMMAND: return OnSheetCommand(hwnd, sheet, wParam, lParam);
        case WM_KEYDOWN: return OnSheetKeyDown(hwnd, sheet, wParam);
        case WM_CHAR: OnSheetChar(hwnd, wParam, lParam); return true;
        case WM_LBUTTONDOWN: OnSheetButtonDown(hwnd, sheet, MessagePoint(lParam), wParam); return true;
        case WM_MOUSEMOVE: OnSheetMouseMove(hwnd, sheet, MessagePoint(lParam), wParam); return true;
        case WM_LBUTTONUP: FinishDrag(hwnd, sheet); return true;
        case WM_LBUTTONDBLCLK: OnSheetDoubleClick(hwnd, sheet, MessagePoint(lParam)); return true;
        case WM_CANCELMODE: CancelDrag(hwnd); return true;
        // wParam holds the scroll code, and the low half of lParam the thumb position.
        case WM_VSCROLL: OnScrollBar(hwnd, sheet, Direction::Down, wParam, SignedLow(lParam)); return true;
        case WM_HSCROLL: OnScrollBar(hwnd, sheet, Direction::Across, wParam, SignedLow(lParam)); return true;
        case WM_TIMER: OnTimer(hwnd, sheet, wParam); return true;
        case WM_DESTROYCLIPBOARD: OnClipboardLost(hwnd); return true;
        default: return false;
    }
}

}  // namespace

SheetWindow* GetSheetWindow(HWND hwnd) {
    // The bounds test lets any handle be asked about, including one that never had a sheet window.
    return hwnd < gSheetWindows.size() ? gSheetWindows[hwnd].get() : nullptr;
}

SHEET* GetSheet(HWND hwnd) {
    const SheetWindow* window = GetSheetWindow(hwnd);
    return window ? window->sheet : nullptr;
}

LRESULT QKMDIChildWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: OnCreate(hwnd); return 0;
        case WM_DESTROY: OnDestroy(hwnd); return 0;
        case WM_PAINT: OnPaint(hwnd); return 0;
        case WM_MDIACTIVATE: (wParam ? OnActivate : OnDeactivate)(hwnd); return 0;
        case WM_MENUSELECT: return SendMessage(hwndLSHelp, msg, wParam, lParam);
        case WM_QUERYENDSESSION: return !QueryCloseChild(hwnd);  // nonzero refuses
        // The default procedure is what destroys the window, so returning 0 without calling it
        // keeps the window open.
        case WM_CLOSE: return QueryCloseChild(hwnd) ? DefMDIChildProc(hwnd, msg, wParam, lParam) : 0;
    }
    SHEET* sheet = GetSheet(hwnd);
    if (sheet && OnSheetMessage(hwnd, sheet, msg, wParam, lParam)) return 0;
    return DefMDIChildProc(hwnd, msg, wParam, lParam);
}
