// The calculation timer, and the question that ends a calculation which will not end by itself.
#include <utility>

#include "engine/busy.h"
#include "engine/changes.h"
#include "engine/host.h"
#include "engine/recalc.h"
#include "engine/sheet_window.h"
#include "platform/clock.h"
#include "platform/dde.h"
#include "platform/dialog.h"
#include "resources/ids/commands.h"
#include "resources/ids/sheet.h"

namespace {

constexpr int kTimeoutMilliseconds = CalcTmo * CalcRate;

bool ACTmoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    const int id = static_cast<int>(wParam);
    if (message == WM_COMMAND && (id == IDOK || id == IDCANCEL || id == kIdIgnoreTimeouts)) {
        EndDialog(dialog, id);
        return true;
    }
    return message == WM_INITDIALOG;
}

// Cells that follow each other over links go round without the change list. The data already on its way
// is kept, but evaluates nothing until a tick finds the document quiet; the timer lives on for that tick.
void DropLinkRoundTrips(HWND hwnd, SheetWindow& window) {
    window.linksHeld = true;
    window.linkDataTaken = window.advisesPosted = false;
    StartCalcTimer(hwnd);
}

void AskAboutTimeout(HWND hwnd) {
    const int answer = DialogBoxParam(kTimeoutDialog, hwnd, ACTmoProc);
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return;
    window->calcTicks = 0;
    if (answer == kIdIgnoreTimeouts) {
        window->flags.Set(SheetFlag::NoTimeoutReport);
    } else if (answer != IDOK) {
        KillPositions(window->sheet->ChgLH, "AskAboutTimeout \t SheetP->ChgLH");
        DropLinkRoundTrips(hwnd, *window);
    }
}

// A document whose changes went out over links while link data came in, or which has an advise still to
// send, is calculating although its change list is empty: it may be following itself round a loop. A
// follower alone, or a feed alone, is not.
bool GoesRoundLinks(SheetWindow& window) {
    const bool tookData = std::exchange(window.linkDataTaken, false);
    const bool posted = std::exchange(window.advisesPosted, false);
    return (tookData && posted) || (!window.path.empty() && DdeAdviseWaiting(window.path));
}

// Only ticks in a row that leave work behind count towards the time-out.
void GoIdle(HWND hwnd, SheetWindow& window) {
    window.calcTicks = 0;
    window.idleCalcTicks = std::max(window.idleCalcTicks - 1, 0);
    if (window.idleCalcTicks == 0) KillTimer(hwnd, kTimerCalc);
    window.flags.Clear(SheetFlag::PassRunning);
    ShowReady();
}

}  // namespace

void ShowReady() {
    SetWindowText(hLowInfo, "Ready");
}

void CalcTick(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (EngineBusy::Now() || !window || !window->sheet || window->busy) return;

    window->busy = true;
    const bool held = window->linksHeld;
    if (!window->flags.Any(SheetFlag::NoTimeoutReport) && ++window->calcTicks > CalcTmo)
        AskAboutTimeout(hwnd);

    // The desktop can close the program under the dialog.
    if (!(window = GetSheetWindow(hwnd))) return;
    CalcSome(hwnd, window->sheet, false);
    window->busy = false;
    const bool linked = GoesRoundLinks(*window);
    if (window->sheet->ChgLH.count > 0 || linked) return;
    if (held) window->linksHeld = false;
    GoIdle(hwnd, *window);
}

void DrainChanges(HWND hwnd) {
    const EngineBusy busy;
    std::int64_t since = GetTickCount();
    for (SHEET* sheet; (sheet = GetSheet(hwnd)) && sheet->ChgLH.count > 0;) {
        CalcSome(hwnd, sheet, true);
        if (GetTickCount() - since <= kTimeoutMilliseconds) continue;
        AskAboutTimeout(hwnd);
        since = GetTickCount();
    }
    ShowReady();
}
