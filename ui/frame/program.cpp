/*
 * Starts the program, runs its message loop and takes it down again. WinMain calls StartProgram,
 * hands each message from GetMessage to DoQKMessage until WM_QUIT, then calls StopProgram.
 * Start-up goes from resources and preferences through the subsystems and window classes to the
 * frame, and any failure among the last three ends it. CheckMessageQueue sends messages down the
 * same route from inside a long operation.
 */
#include "ui/frame/program.h"

#include <algorithm>
#include <cstdlib>

#include "engine/entry.h"
#include "engine/functions/random.h"
#include "fuzzy/controls/colctrl.h"
#include "fuzzy/controls/fuzinit.h"
#include "fuzzy/gmem.h"
#include "graphs/dialogs/sample3d.h"
#include "graphs/gallery/gallery.h"
#include "graphs/views/display_pane.h"
#include "graphs/views/editor.h"
#include "links/links.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/mdi.h"
#include "platform/menu.h"
#include "platform/paint.h"
#include "resources/qkdlgs.h"
#include "resources/resources.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/entry_panel.h"
#include "ui/frame/frame.h"
#include "ui/frame/panes.h"
#include "ui/prefs/general_prefs.h"
#include "ui/sheet/draw_tools.h"
#include "ui/sheet/worksheet.h"

namespace {

// The first document is opened from the loop, so that its messages and questions have a frame behind them.
constexpr int kStartDelay = 1;

HACCEL hAccel;

// Serves both registration and CleanUp, so a class added here is also unregistered.
std::vector<WNDCLASS> WindowClasses() {
    return {
        {kFrameClass, QKFrameWndProc, 0, IDC_ARROW, COLOR_BTNFACE, kProgramIcon, kMenuBar},
        {kSheetClass, QKMDIChildWndProc, CS_DBLCLKS, IDC_CROSS, COLOR_APPWORKSPACE, kSheetIcon},
        {kEntryPanelClass, UStatusWndProc, 0, IDC_ARROW, COLOR_BTNFACE},
        {kStatusBarClass, LStatusWndProc, 0, IDC_ARROW, COLOR_BTNFACE},
        {kHelpLineClass, LSHelpWndProc, 0, IDC_ARROW, COLOR_BTNFACE},
        {kEditPaneClass, CEditWndProc},
        {kDisplayPaneClass, QKFzDspProc, CS_DBLCLKS},
        {kAddressBoxClass, InfoWndProc},
        {kFzAdjustClass, FzAdjWndProc, CS_DBLCLKS},
    };
}

bool InitializeApplication() {
    if (!InitGMem(LoadString(kStrAppName), false, "Debug", false)) return false;
    if (!InitQuenlide() || !InitColCtrl() || !InitGalCtrl()) return false;
    if (!std::ranges::all_of(WindowClasses(), RegisterClass) || !Init3DCtrl() || !MakeAppObjects())
        return false;
    // Only the low 16 bits of the time are used, which allows 65536 different seeds.
    SeedRandom(LOWORD(GetCalendarTime()));
    return true;
}

bool InitializeInstance(const NativePath& lpCmdLine) {
    if (!LoadGallery()) return false;
    MakeDrawTools();
    LoadButtonPictures();
    hwndFrame = CreateWindow({kFrameClass, LoadString(kStrAppName), WS_OVERLAPPEDWINDOW | WS_MAXIMIZE});
    hAccel = LoadAccelerators(kAccelerators);
    // Only the frame is created here. The other windows are globals that must be set by the time
    // CreateWindow returns, or start-up fails.
    if (!hwndFrame || !hwndUStatus || !hwndLStatus || !hwndMDIClient || !hwndLSHelp || !hAccel) return false;

    ShowWindow(hwndFrame, SW_SHOWMAXIMIZED);
    UpdateWindow(hwndFrame);
    // Set before the timer starts, because the document is opened from the timer and its path must
    // be known by then.
    pCmdLine = lpCmdLine;
    SetTimer(hwndFrame, kTimerStart, kStartDelay);
    return true;
}

void CleanUp() {
    KillButtonPictures();
    KillDrawTools();
    for (const WNDCLASS& windowClass : WindowClasses()) UnregisterClass(windowClass.name);
    UnregisterClass(kSample3DClass);
    KillAppObjects();
    KillGalCtrl();
    KillColCtrl();
    CloseQuenlide();
    // Last, as InitGMem was the first to be set up.
    KillGMem();
}

// In an entry that began in an empty cell, the arrows leave the cell instead of moving the caret.
bool MovesCellCursor(int key) {
    const bool isArrow = key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
    return key == VK_PRIOR || key == VK_NEXT || (isArrow && gEditIniLen == 0);
}

// Changes the message in place, so that DoQKMessage goes on with the new target. A Return
// key-down, for instance, becomes a WM_COMMAND to hwndUStatus with kCmdCommitEntry.
void RouteEntryKey(MSG& msg) {
    if (msg.wParam == VK_TAB) {
        msg.hwnd = hwndActive;
    } else if (msg.message != WM_KEYDOWN) {
        // This must precede the key tests below: in WM_CHAR, wParam is a character, and "%" has
        // the same value, 0x25, as VK_LEFT.
        return;
    } else if (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE) {
        const WPARAM command = msg.wParam == VK_RETURN ? kCmdCommitEntry : kCmdCancelEntry;
        msg = {hwndUStatus, WM_COMMAND, command};
    } else if (hwndActive && MovesCellCursor(msg.wParam)) {
        msg.hwnd = hwndActive;
    }
}

}  // namespace

bool StartProgram(const NativePath& commandLine) {
    LoadResources();
    // Defaults are written out at once, so that the next start has preferences to load.
    if (!LoadPrefs(true)) {
        DefaultPrefs();
        SavePrefs(true);
    }
    if (!InitializeApplication() || !InitializeInstance(commandLine)) return false;
    InitServerDDE();
    InitClientDDE();
    return true;
}

void StopProgram() {
    if (DataDirChanged || GenPrefsChanged) SavePrefs(true);
    CleanUp();
}

void DoQKMessage(MSG* msg) {
    // Routing comes first, so that the accelerators and the dispatch see the redirected message.
    if (msg->hwnd == hCellTextEdit && IsKeyMessage(msg->message)) RouteEntryKey(*msg);
    if (TranslateMDISysAccel(hwndMDIClient, *msg) || TranslateAccelerator(hwndFrame, hAccel, *msg)) return;
    TranslateMessage(*msg);
    DispatchMessage(*msg);
}

bool CheckMessageQueue() {
    for (MSG msg; PeekMessage(msg, PM_NOREMOVE);) {
        // The first peek only looks. Removing WM_QUIT here would leave the main loop without its
        // end.
        if (msg.message == WM_QUIT) return false;
        if (PeekMessage(msg, PM_REMOVE)) DoQKMessage(&msg);
    }
    return true;
}

int WinMain(const NativePath& commandLine) {
    if (!StartProgram(commandLine)) return EXIT_FAILURE;
    MSG msg;
    while (GetMessage(msg)) DoQKMessage(&msg);
    StopProgram();
    // GetMessage has left WM_QUIT in msg, and its wParam carries the exit code.
    return static_cast<int>(msg.wParam);
}
