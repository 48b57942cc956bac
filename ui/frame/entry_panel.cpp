/*
 * Runs the panel of buttons beside the entry control and carries out what they stand for. CBtnLst
 * describes the buttons; creation, drawing and picture loading all work from it. Commit and cancel
 * both pass through EndEntry, which guards against a second start, locks the edit control and then
 * calls the function that finishes the entry. The other buttons act on the active window, after
 * which the focus goes back to the sheet.
 */
#include "ui/frame/entry_panel.h"

#include <algorithm>

#include "engine/changes.h"
#include "engine/entry.h"
#include "engine/range_checks.h"
#include "engine/sheet_window.h"
#include "graphs/views/fuzzify.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "platform/window.h"
#include "resources/ids/commands.h"
#include "ui/format/format_commands.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/picture_button.h"
#include "ui/sheet/address.h"
#include "ui/sheet/keyboard.h"
#include "ui/sheet/marquee.h"
#include "ui/sheet/navigation.h"

HWND hwndRtnB, hwndCanB, hFuzzyB, hCrispB;

namespace {

constexpr SIZE kButton{28, 24};
constexpr int kMargin = 3;
constexpr int kLowerRow = 37;

// A button shows its picture or, with a font, its text. All are drawn here, so that they match.
struct CustBtn {
    int CtlID;
    const char* text;
    int place;  // counted from the left edge or, when negative, from the right
    int top;
    const char* resource = nullptr;
    // Points to the global handle and does not copy it, since the table is built before the fonts
    // are made.
    const HFONT* font = nullptr;
    // Stays null until LoadButtonPictures has run, and for buttons that show text.
    HBITMAP Bmp{};
};

CustBtn CBtnLst[] = {
    {kCmdFuzzyButton, "F", 0, kMargin, "FzBmp"},
    {kCmdCrispButton, "C", 1, kMargin, "CrBmp"},
    {kCmdCancelEntry, "X", -2, kMargin, "TDBmp"},
    {kCmdCommitEntry, "ok", -1, kMargin, "OkBmp"},
    {kCmdClipboardButton, "cc", 0, kLowerRow, "CCBmp"},
    {kCmdPlainButton, "P", -3, kLowerRow, nullptr, &PBtnFont},
    {kCmdBoldButton, "B", -2, kLowerRow, nullptr, &BBtnFont},
    {kCmdItalicButton, "I", -1, kLowerRow, nullptr, &IBtnFont},
};

void OnCreate(HWND hwnd) {
    for (const CustBtn& button : CBtnLst) {
        const int edge = button.place < 0 ? GetClientRect(hwnd).right - kMargin : kMargin;
        // In a panel 300 wide the right edge is 297, so place -1 starts at 269 and -2 at 241. From
        // the left, places 0 and 1 start at 3 and 31.
        const RECT rect =
            OffsetRect({0, 0, kButton.cx, kButton.cy}, edge + button.place * kButton.cx, button.top);
        CreateWindow({"Button", button.text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, hwnd, button.CtlID});
    }
    hFuzzyB = GetDlgItem(hwnd, kCmdFuzzyButton);
    hCrispB = GetDlgItem(hwnd, kCmdCrispButton);
    hwndCanB = GetDlgItem(hwnd, kCmdCancelEntry);
    hwndRtnB = GetDlgItem(hwnd, kCmdCommitEntry);
    SetFuzzyButtons(nullptr);
    // Nothing has been typed yet. From here on the edit pane switches these two with the modified
    // flag.
    EnableWindow(hwndCanB, false);
    EnableWindow(hwndRtnB, false);
}

void OnDrawItem(const DRAWITEMSTRUCT& item) {
    const CustBtn* button = std::ranges::find(CBtnLst, item.CtlID, &CustBtn::CtlID);
    if (button == std::end(CBtnLst)) return;
    if (button->font) {
        DrawTextButton(item, button->text, *button->font);
    } else {
        DrawCustButton(item, button->Bmp);
    }
}

// Within a block the next cell down becomes current, so that it can be filled by typing alone.
void Commit(HWND window, SHEET* sheet) {
    if (HCLocked) {
        WarnOfLockedRange(
            "The selected cell is part of an externally linked range and may not be changed independently!");
        // Ends as a cancel does, by the same function, so the locked cell is not written.
        return HCelltoEC(window, sheet);
    }
    // A refused entry stops here, which leaves the selection where it is.
    if (!ECtoHCell(window, sheet) || sheet->Hot == kNoCell) return;
    InvalidateCell(window, sheet, sheet->Hot.row, sheet->Hot.col);
    // A single selected cell stays current after a commit; only a larger block moves on.
    if (const std::optional<SeleLimits> block = GetSeleLimits(sheet); block && !block->IsOneCell()) {
        const COORD next = NextInBlock(*block, sheet->Hot, 1, true);
        ScrollIntoView(window, sheet, next);
        ChangeSelection(window, sheet, [&] { SetHotCell(window, sheet, next.row, next.col); });
        ShowHotAddress(sheet);
    }
    UpdateWindow(window);
}

// The window is remembered, since a message box on the way may let another become active.
void EndEntry(void (*finish)(HWND, SHEET*)) {
    const HWND hwnd = hwndActive;
    SheetWindow* window = GetSheetWindow(hwnd);
    // The flag keeps a commit from starting inside another, for instance while a message box from
    // the first is open.
    if (!window || !window->sheet || window->flags.Any(SheetFlag::Committing)) return MessageBeep();
    window->flags.Set(SheetFlag::Committing);
    // The focus must leave the edit control before it is disabled, or the keyboard would be tied
    // to a window that takes no input.
    SetFocus(hwnd);
    EnableWindow(hCellTextEdit, false);
    // Measured before `finish` runs, as that may replace the text.
    gEditIniLen = GetWindowTextLength(hCellTextEdit);
    finish(hwnd, window->sheet);
    // The message is posted, not sent, so it is handled only after this call has returned to the
    // message loop. If it cannot be posted, the control is enabled at once, or it would stay
    // locked.
    if (!PostMessage(hwnd, WM_TIMER, kTimerEntryDone)) EnableWindow(hCellTextEdit, true);
}

void OnCommand(int id) {
    switch (id) {
        // Commit and cancel return directly, because EndEntry sets the focus itself.
        case kCmdCommitEntry: return EndEntry(Commit);
        case kCmdCancelEntry: return EndEntry(HCelltoEC);
        case kCmdFuzzyButton: MakeFuzzy(); break;
        case kCmdCrispButton: MakeCrisp(); break;
        // Styled alone means neither bold nor italic, so this button takes both away.
        case kCmdPlainButton: SetFontAttr(hwndActive, FontAttr::Styled); break;
        case kCmdBoldButton: SetFontAttr(hwndActive, FontAttr::Styled | FontAttr::Bold); break;
        case kCmdItalicButton: SetFontAttr(hwndActive, FontAttr::Styled | FontAttr::Italic); break;
        case kCmdClipboardButton: SendMessage(hwndFrame, WM_COMMAND, kCmdClearClipboard); break;
        default: return;
    }
    // The click gave the focus to the button; without this, keys would not reach the sheet.
    SetFocus(hwndActive);
    EndPendingCopy(hwndFrame);
}

}  // namespace

void LoadButtonPictures() {
    for (CustBtn& button : CBtnLst) {
        if (button.resource) button.Bmp = LoadBitmap(button.resource);
    }
}

void KillButtonPictures() {
    // The handle is emptied as it is deleted, so a second call, or a reload, never meets an old
    // bitmap.
    for (CustBtn& button : CBtnLst) DeleteObject(std::exchange(button.Bmp, {}));
}

LRESULT UStatusWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: OnCreate(hwnd); return 0;
        case WM_DRAWITEM: OnDrawItem(*ParamPointer<const DRAWITEMSTRUCT>(lParam)); return 0;
        case WM_COMMAND: OnCommand(wParam); return 0;
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}
