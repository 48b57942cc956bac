/*
 * Runs the application inside the test process, works it through its windows and reads its sheets
 * back. StartTestProgram has to come first, as it sets up the directory, fake clock, modal scripts
 * and dispatcher that the other calls rely on; StopTestProgram takes them down. Entries and
 * commands are sent as WM_COMMAND and followed by a pump of the queue. The clock moves here only
 * at the start and in Settle, so recalculation that waits for time needs Settle. The cell helpers
 * work on the sheet of hwndActive.
 */
#include "tests/support/program.h"

#include <algorithm>
#include <filesystem>

#include "engine/entry.h"
#include "engine/formula/tokens.h"
#include "engine/recalc.h"
#include "engine/selection.h"
#include "engine/store.h"
#include "graphs/gallery/gallery.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/paint.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/support/layer_test.h"
#include "tests/support/paths.h"
#include "ui/frame/frame.h"
#include "ui/frame/program.h"
#include "ui/sheet/address.h"
#include "ui/sheet/navigation.h"

namespace {

// Short of the calculation time-out, which a cycle would otherwise reach.
constexpr int kMostSettlingTicks = CalcTmo - 10;

// Ends in a slash once StartTestProgram has made it, so ProgramPath can simply append a name.
NativePath gDirectory;

bool IsCalculating(HWND hwnd) {
    return GetSheet(hwnd) && GetSheet(hwnd)->ChgLH.count > 0;
}

// "B2" as it is, "B" as B1 and "2" as A2.
COORD CornerOf(std::string_view text) {
    if (IsDigit(text.front())) return At("A" + std::string(text));
    return IsDigit(text.back()) ? At(text) : At(std::string(text) + "1");
}

// WM_INITMENU lets the frame bring its items up to date before their state or titles are read.
HMENU FreshMenu() {
    SendMessage(hwndFrame, WM_INITMENU, GetMenu(hwndFrame));
    return GetMenu(hwndFrame);
}

}  // namespace

bool StartTestProgram(const NativePath& commandLine) {
    gDirectory = std::filesystem::temp_directory_path() / "tarvenix-XXXXXX";
    if (!mkdtemp(gDirectory.data())) return false;
    // Added only now, because mkdtemp needs a name that ends in XXXXXX and fills those letters in
    // place.
    gDirectory += "/";
    std::filesystem::copy_file(BuildPath("gallery/TARVO.GRY"), ProgramPath("TARVO.GRY"));
    OverrideDirectories(gDirectory, ProgramPath("user/"));
    SetCurrentDirectory(gDirectory);

    // Neither the user's locale nor the user's session bus may reach a test.
    setenv("LC_ALL", "C.UTF-8", true);
    // SessionBus sets TARVENIX_TEST_BUS, which keeps its address from being switched off here.
    if (!getenv("TARVENIX_TEST_BUS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);

    StartOffscreenLayer();
    UseFakeClock();
    BeginModalScripts();
    SetDispatcher([](MSG& msg) { DoQKMessage(&msg); });
    if (!StartProgram(commandLine)) return false;
    AdvanceClock(1);
    Pump();
    return true;
}

void StopTestProgram() {
    // The frame may be gone already, if the test closed it or the start failed.
    if (IsWindow(hwndFrame)) {
        CloseAllChildren();
        DestroyWindow(hwndFrame);
    }
    // Empties the queue; a WM_QUIT is removed too, but ends the loop undispatched.
    for (MSG msg; PeekMessage(msg, PM_REMOVE) && msg.message != WM_QUIT;) DispatchMessage(msg);
    GalleryChanged = false;
    StopProgram();
    SetDispatcher({});
    EndModalScripts();
    // Leaves the temporary directory before it is removed.
    SetCurrentDirectory("/");
    std::filesystem::remove_all(gDirectory);
}

NativePath ProgramPath(std::string_view name) {
    return gDirectory + std::string(name);
}

SHEET* ActiveSheet() {
    return GetSheet(hwndActive);
}

SheetWindow& ActiveDocument() {
    return *GetSheetWindow(hwndActive);
}

void Pump() {
    PumpMessages();
}

// The first Pump lets waiting messages make their changes before the sheets are asked whether work
// remains. The number of ticks is limited, so a cycle that never comes to rest ends the loop
// without an error.
void Settle() {
    Pump();
    for (int tick = 0; tick < kMostSettlingTicks && std::ranges::any_of(SheetWindows(), IsCalculating);
         ++tick) {
        AdvanceClock(CalcRate);
    }
    Pump();
}

// With no colon, find gives npos, and npos + 1 wraps to 0, so both corners come from the whole
// text: "B2" selects B2 to B2. The range must not be empty.
void Select(std::string_view range) {
    const std::string_view from = range.substr(0, range.find(':'));
    const COORD first = CornerOf(from), last = CornerOf(range.substr(range.find(':') + 1));
    SHEET* sheet = ActiveSheet();
    SetFocus(hwndActive);
    ChangeSelection(hwndActive, sheet, [&] {
        SetHotCell(hwndActive, sheet, first.row, first.col);
        // A missing coordinate in TLSele marks whole rows or columns. "2:5" has corners A2 and A5
        // and loses the column; "B:D" has B1 and D1 and loses the row.
        sheet->TLSele = {IsDigit(from.front()) ? kNoCell.col : first.col,
                         IsDigit(from.back()) ? first.row : kNoCell.row};
        sheet->BRSele = last;
    });
    SetFuzzyButtons(nullptr);
    ShowHotAddress(sheet);
}

void SelectGraphic(int gIndx) {
    SHEET* sheet = ActiveSheet();
    SetFocus(hwndActive);
    ChangeSelection(hwndActive, sheet, [&] {
        SetNoHotCell(hwndActive, sheet);
        // A graphic is selected through a position made from its index, with no hot cell.
        sheet->BRSele = GraphicPosition(gIndx);
    });
    InvalidateWindow(hwndActive, false);
    ShowHotAddress(sheet);
}

void Enter(std::string_view address, std::string_view text) {
    Select(address);
    SetWindowText(hCellTextEdit, text);
    // Marks the text as edited, since it was set by code and not typed, before the commit is sent.
    EditSetModify(hCellTextEdit, true);
    SendMessage(hwndUStatus, WM_COMMAND, kCmdCommitEntry);
    Pump();
}

// SendMessage returns only after the command has run, so the answers to any modal window it opens
// must be given beforehand.
void Command(int id) {
    SendMessage(hwndFrame, WM_COMMAND, id);
    Pump();
}

bool IsCommandEnabled(int id) {
    return IsMenuItemEnabled(FreshMenu(), id);
}

std::string CommandTitle(int id) {
    return GetMenuItemText(FreshMenu(), id);
}

// Text that is no cell address throws from value().
COORD At(std::string_view address) {
    const CellAddress cell = IsCellAddr(address).value();
    return {cell.col, cell.row};
}

CELL* CellAt(std::string_view address) {
    return GetCellPointer(ActiveSheet(), At(address).row, At(address).col);
}

// A cell with a result shows that; otherwise its entered text stands.
std::string Shown(std::string_view address) {
    const CELL* cell = CellAt(address);
    return std::string(cell ? TextOf(cell->RsH ? cell->RsH : cell->TxH) : "");
}

std::string Entered(std::string_view address) {
    const CELL* cell = CellAt(address);
    return std::string(cell ? TextOf(cell->TxH) : "");
}

POINT CellCentre(std::string_view address) {
    const RECT rect = GetCellRect(hwndActive, ActiveSheet(), At(address).row, At(address).col);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
