/*
 * Saves, reverts and closes documents, and asks the user before changes are dropped. SaveDocument
 * commits the pending entry, lets ChangeFile settle the name where one is needed, and then writes
 * the file. QueryCloseChild saves through it, so a cancelled or failed save also keeps the window
 * open.
 */
#include "ui/sheet/saving.h"

#include "engine/entry.h"
#include "engine/sheet_window.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/ids/strings.h"
#include "ui/clipboard/commands.h"
#include "ui/host.h"

namespace {

// What is still being typed belongs to the document that the user sees.
void CommitEntry(HWND hwnd) {
    if (hwnd == hwndActive) ECtoHCell(hwnd, GetSheet(hwnd));
}

}  // namespace

bool SaveDocument(HWND hwnd, bool askName) {
    CommitEntry(hwnd);
    SheetWindow& window = *GetSheetWindow(hwnd);
    // Noted before ChangeFile, which may replace the title, the path and the read-only flag; a
    // failed save puts all three back.
    const std::string oldTitle = GetWindowText(hwnd);
    const NativePath oldPath = window.path;
    const bool wasReadOnly = window.flags.Any(SheetFlag::ReadOnly);
    if ((askName || wasReadOnly || window.flags.Any(SheetFlag::Untitled)) && !ChangeFile(hwnd)) return false;

    if (!SaveFile(hwnd)) {
        SetWindowText(hwnd, oldTitle);
        window.path = oldPath;
        window.flags.Set(SheetFlag::ReadOnly, wasReadOnly);
        return false;
    }
    window.flags.Clear(SheetFlag::Untitled | SheetFlag::Changed);
    SetNoUndo(hwnd);
    return true;
}

void RevertDocument(HWND hwnd) {
    const SheetWindow& window = *GetSheetWindow(hwnd);
    if (window.flags.Any(SheetFlag::Untitled) || !window.flags.Any(SheetFlag::Changed)) return;
    if (!RevertOk(hwnd, GetWindowText(hwnd))) return;
    ForgetMove(hwnd);
    // The path is passed as a copy, which stays intact if loading changes the window's own.
    LoadFile(hwnd, NativePath(window.path), window.flags.Any(SheetFlag::ReadOnly), false);
}

bool QueryCloseChild(HWND hwnd) {
    if (!GetSheet(hwnd)) return true;
    CommitEntry(hwnd);
    // Tested after the commit, which may itself change the document.
    if (!GetSheetWindow(hwnd)->flags.Any(SheetFlag::Changed)) return true;
    const int answer =
        MPError(hwnd, MB_ICONQUESTION | MB_YESNOCANCEL, kStrSaveChanges, GetWindowText(hwnd).c_str());
    return answer == IDNO || (answer == IDYES && SaveDocument(hwnd, false));
}
