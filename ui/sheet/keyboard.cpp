/*
 * Turns the keys of a sheet window into moves of the current cell, changes of the selection, or
 * text for the entry field. OnSheetKeyDown deals with Escape and F2 and leaves the rest to
 * MoveByKey, which works out a target cell, keeps it on the sheet and brings it into view. Steps
 * scroll only as far as the target needs, while pages, Home and End set the top left cell
 * themselves. Characters arrive separately in OnSheetChar, which passes them on to the entry
 * field.
 */
#include "ui/sheet/keyboard.h"

#include "engine/entry.h"
#include "engine/sheet_window.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/paint.h"
#include "resources/ids/commands.h"
#include "ui/frame/frame.h"
#include "ui/sheet/address.h"
#include "ui/sheet/go_to.h"
#include "ui/sheet/marquee.h"
#include "ui/sheet/navigation.h"

namespace {

bool IsCommitting(HWND hwnd) {
    return GetSheetWindow(hwnd)->flags.Any(SheetFlag::Committing);
}

bool IsCell(COORD position) {
    return position.row >= 0 && position.col >= 0;
}

// Without a current cell the keys start from A1.
COORD StartingCell(const SHEET* sheet) {
    return IsCell(sheet->Hot) ? sheet->Hot : COORD{0, 0};
}

COORD Moved(COORD cell, int dCol, int dRow) {
    return {std::clamp(cell.col + dCol, 0, kMaxCols - 1), std::clamp(cell.row + dRow, 0, kMaxRows - 1)};
}

// At the edge of the sheet a key moves nothing, and leaves the selection alone.
void MoveTo(HWND hwnd, SHEET* sheet, COORD cell) {
    // The key still commits a pending entry, though there is nowhere to go.
    if (cell == sheet->Hot) {
        ECtoHCell(hwnd, sheet);
        return;
    }
    ScrollIntoView(hwnd, sheet, cell);
    SeleOneCell(hwnd, sheet, cell.row, cell.col, false);
}

// Tab and Enter, which keep a selected block.
void StepCursor(HWND hwnd, SHEET* sheet, bool down) {
    const int step = IsKeyDown(VK_SHIFT) ? -1 : 1;
    const std::optional<SeleLimits> block = GetSeleLimits(sheet);
    if (!block || block->IsOneCell()) {
        return MoveTo(hwnd, sheet, Moved(StartingCell(sheet), down ? 0 : step, down ? step : 0));
    }
    // In a block of several cells only the current cell moves, so that a range can be filled in
    // without losing the selection.
    const COORD next = NextInBlock(*block, StartingCell(sheet), step, down);
    ScrollIntoView(hwnd, sheet, next);
    ChangeSelection(hwnd, sheet, [&] { SetHotCell(hwnd, sheet, next.row, next.col); });
}

void MoveByArrow(HWND hwnd, SHEET* sheet, int dCol, int dRow) {
    // With Shift the current cell stays and the opposite corner moves: from B2 with its corner at
    // C4, Shift and Down give a corner at C5. Both must exist, or the key counts as a plain move.
    if (!IsKeyDown(VK_SHIFT) || !IsCell(sheet->Hot) || !IsCell(sheet->BRSele)) {
        return MoveTo(hwnd, sheet, Moved(StartingCell(sheet), dCol, dRow));
    }
    const COORD corner = Moved(sheet->BRSele, dCol, dRow);
    ScrollIntoView(hwnd, sheet, corner);
    ChangeSelection(hwnd, sheet, [&] { sheet->BRSele = corner; });
}

// The entry is committed while the window still shows what its pixels do.
void JumpTo(HWND hwnd, SHEET* sheet, COORD topLeft, COORD cell) {
    // If the commit fails, neither the view nor the selection changes.
    if (!ECtoHCell(hwnd, sheet)) return;
    // A move by nothing serves to clamp: ToRight and ToBottom can give -1, which becomes 0 here.
    sheet->TopLeft = Moved(topLeft, 0, 0);
    SeleOneCell(hwnd, sheet, cell.row, cell.col, true);
}

// The current cell's column may have been scrolled away, or be cut off at the edge.
void TurnPage(HWND hwnd, SHEET* sheet, int topRow) {
    // The last page stays full: with 20 of the 4096 rows shown, the top row is at most 4076. The
    // outer max catches a page up from row 0, which asks for -1.
    topRow = std::max(std::min(topRow, kMaxRows - RowsOf(sheet).Shown()), 0);
    const COORD cell{StartingCell(sheet).col, topRow};
    JumpTo(hwnd, sheet, {FirstToShowWhole(hwnd, sheet, Direction::Across, cell), topRow}, cell);
}

void JumpToEnd(HWND hwnd, SHEET* sheet) {
    const COORD last = sheet->BotRight;
    JumpTo(hwnd, sheet, {ToRight(hwnd, sheet, last.col), ToBottom(hwnd, sheet, last.row)}, last);
}

bool MoveByKey(HWND hwnd, SHEET* sheet, int key) {
    // Keys typed ahead come before the first paint, which is what finds out how many cells fit.
    if (sheet->DRows == 0) UpdateWindow(hwnd);
    const int top = sheet->TopLeft.row;
    switch (key) {
        case VK_TAB: StepCursor(hwnd, sheet, false); break;
        case VK_RETURN: StepCursor(hwnd, sheet, true); break;
        case VK_LEFT: MoveByArrow(hwnd, sheet, -1, 0); break;
        case VK_RIGHT: MoveByArrow(hwnd, sheet, 1, 0); break;
        case VK_UP: MoveByArrow(hwnd, sheet, 0, -1); break;
        case VK_DOWN: MoveByArrow(hwnd, sheet, 0, 1); break;
        // ToBottom gives the top row that would leave the present one last in view; one less puts
        // it just past the whole rows. If 20 rows fit exactly, a top of 40 gives 21, and the page
        // starts at 20.
        case VK_PRIOR: TurnPage(hwnd, sheet, ToBottom(hwnd, sheet, top) - 1); break;
        // The last row shown becomes the first, so a row cut off at the bottom is seen whole on
        // the next page.
        case VK_NEXT: TurnPage(hwnd, sheet, top + RowsOf(sheet).Shown() - 1); break;
        case VK_HOME: JumpTo(hwnd, sheet, {0, 0}, {0, 0}); break;
        case VK_END: JumpToEnd(hwnd, sheet); break;
        default: return false;
    }
    SetFocus(hwnd);
    ShowHotAddress(sheet);
    return true;
}

void Escape(HWND hwnd) {
    if (GetFocus() == hwnd) {
        // This empties the clipboard whatever it holds, unlike EndPendingCopy, which looks at the
        // format first.
        ClearClipboard(hwnd);
    } else {
        SendMessage(hwndUStatus, WM_COMMAND, kCmdCancelEntry);
    }
}

void EditCurrentCell(HWND hwnd, SHEET* sheet) {
    // Without this test a second F2 would throw the caret to the end of a text that is being
    // edited.
    if (GetFocus() == hCellTextEdit) return;
    HCelltoEC(hwnd, sheet);
    EditSetSel(hCellTextEdit, kEndOfText, kEndOfText);
    SetFocus(hCellTextEdit);
}

// True when the index went past an end and came round.
bool StepWithin(int& index, int step, int first, int last) {
    index += step;
    if (index >= first && index <= last) return false;
    index = step > 0 ? first : last;
    return true;
}

}  // namespace

COORD NextInBlock(const SeleLimits& block, COORD cell, int step, bool byColumns) {
    const auto stepRow = [&] { return StepWithin(cell.row, step, block.row1, block.row2); };
    const auto stepCol = [&] { return StepWithin(cell.col, step, block.col1, block.col2); };
    if (byColumns) {
        // The outer index steps only when the inner one wraps. By columns in rows 1 to 3 and
        // columns 1 to 2, row 3 of column 1 leads to row 1 of column 2; from row 3 of column 2
        // both wrap, back to the first cell.
        if (stepRow()) stepCol();
    } else if (stepCol()) {
        stepRow();
    }
    return cell;
}

void RefuseWaitingEnters() {
    TakeDeliveredInput();
    const auto isEnter = [](const MSG& msg) { return IsKeyMessage(msg.message) && msg.wParam == VK_RETURN; };
    // Each message is looked at before it is removed, so the loop stops at the first that is not
    // an Enter and leaves it in the queue with all that follow.
    for (MSG msg; PeekMessage(msg, PM_NOREMOVE) && isEnter(msg);) {
        PeekMessage(msg, PM_REMOVE);
        if (msg.message == WM_KEYDOWN) MessageBeep();
    }
}

bool OnSheetKeyDown(HWND hwnd, SHEET* sheet, int key) {
    if (key == VK_RETURN && IsCommitting(hwnd)) {
        MessageBeep();
        return true;
    }
    switch (key) {
        case VK_ESCAPE: Escape(hwnd); return true;
        case VK_F2: EditCurrentCell(hwnd, sheet); return true;
        default: return MoveByKey(hwnd, sheet, key);
    }
}

void OnSheetChar(HWND hwnd, WPARAM character, LPARAM lParam) {
    // These keys also produce a character after their key down, which has already been acted on;
    // passed on, it would start an entry.
    if (character == VK_RETURN || character == VK_ESCAPE || character == VK_TAB) return;
    if (IsCommitting(hwnd)) return MessageBeep();
    // SendMessage returns once the field has handled the character, so it comes before anything
    // typed after the focus has moved there.
    SendMessage(hCellTextEdit, WM_CHAR, character, lParam);
    SetFocus(hCellTextEdit);
}
