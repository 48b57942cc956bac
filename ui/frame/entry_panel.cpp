#include "ui/frame/entry_panel.h"

#include "engine/changes.h"
#include "engine/entry.h"
#include "engine/range_checks.h"
#include "engine/sheet_window.h"
#include "graphs/views/fuzzify.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/paint.h"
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

struct CustBtn {
    int CtlID;
    const char* resource;
    HBITMAP Bmp{};
};

CustBtn CBtnLst[] = {{kCmdFuzzyButton, "FzBmp"},
                     {kCmdCrispButton, "CrBmp"},
                     {kCmdCancelEntry, "TDBmp"},
                     {kCmdCommitEntry, "OkBmp"},
                     {kCmdClipboardButton, "CCBmp"}};

// A button with a font shows its text, and one without a picture.
HWND MakeButton(HWND panel, int id, const char* text, POINT corner, HFONT font = {}) {
    const RECT rect{corner.x, corner.y, corner.x + kButton.cx, corner.y + kButton.cy};
    const HWND button = CreateWindow(
        {"Button", text, WS_CHILD | WS_VISIBLE | (font ? BS_PUSHBUTTON : BS_OWNERDRAW), rect, panel, id});
    if (font) SetWindowFont(button, font);
    return button;
}

void OnCreate(HWND hwnd) {
    const auto fromRight = [hwnd](int place) {
        return GetClientRect(hwnd).right - kMargin - place * kButton.cx;
    };
    hFuzzyB = MakeButton(hwnd, kCmdFuzzyButton, "F", {kMargin, kMargin});
    hCrispB = MakeButton(hwnd, kCmdCrispButton, "C", {kMargin + kButton.cx, kMargin});
    hwndCanB = MakeButton(hwnd, kCmdCancelEntry, "X", {fromRight(2), kMargin});
    hwndRtnB = MakeButton(hwnd, kCmdCommitEntry, "ok", {fromRight(1), kMargin});
    MakeButton(hwnd, kCmdClipboardButton, "cc", {kMargin, kLowerRow});
    MakeButton(hwnd, kCmdPlainButton, "P", {fromRight(3), kLowerRow}, PBtnFont);
    MakeButton(hwnd, kCmdBoldButton, "B", {fromRight(2), kLowerRow}, BBtnFont);
    MakeButton(hwnd, kCmdItalicButton, "I", {fromRight(1), kLowerRow}, IBtnFont);
    SetFuzzyButtons(nullptr);
    EnableWindow(hwndCanB, false);
    EnableWindow(hwndRtnB, false);
}

void OnDrawItem(const DRAWITEMSTRUCT& item) {
    for (const CustBtn& button : CBtnLst) {
        if (button.CtlID == item.CtlID) DrawCustButton(item, button.Bmp);
    }
}

// Within a block the next cell down becomes current, so that it can be filled by typing alone.
void Commit(HWND window, SHEET* sheet) {
    if (HCLocked) {
        WarnOfLockedRange(
            "The selected cell is part of an externally linked range and may not be changed independently!");
        return HCelltoEC(window, sheet);
    }
    if (!ECtoHCell(window, sheet) || sheet->Hot == kNoCell) return;
    InvalidateCell(window, sheet, sheet->Hot.row, sheet->Hot.col);
    if (const std::optional<SeleLimits> block = GetSeleLimits(sheet); block && !block->IsOneCell()) {
        const COORD next = NextInBlock(*block, sheet->Hot, 1, true);
        ChangeSelection(window, sheet, [&] { SetHotCell(window, sheet, next.row, next.col); });
        ShowHotAddress(sheet);
    }
    UpdateWindow(window);
}

// The window is remembered, since a message box on the way may let another become active.
void EndEntry(void (*finish)(HWND, SHEET*)) {
    const HWND hwnd = hwndActive;
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window || !window->sheet || window->flags.Any(SheetFlag::Committing)) return MessageBeep();
    window->flags.Set(SheetFlag::Committing);
    SetFocus(hwnd);
    EnableWindow(hCellTextEdit, false);
    gEditIniLen = GetWindowTextLength(hCellTextEdit);
    finish(hwnd, window->sheet);
    if (!PostMessage(hwnd, WM_TIMER, kTimerEntryDone)) EnableWindow(hCellTextEdit, true);
}

void OnCommand(int id) {
    switch (id) {
        case kCmdCommitEntry: return EndEntry(Commit);
        case kCmdCancelEntry: return EndEntry(HCelltoEC);
        case kCmdFuzzyButton: MakeFuzzy(); break;
        case kCmdCrispButton: MakeCrisp(); break;
        case kCmdPlainButton: SetFontAttr(hwndActive, FontAttr::Styled); break;
        case kCmdBoldButton: SetFontAttr(hwndActive, FontAttr::Styled | FontAttr::Bold); break;
        case kCmdItalicButton: SetFontAttr(hwndActive, FontAttr::Styled | FontAttr::Italic); break;
        case kCmdClipboardButton: SendMessage(hwndFrame, WM_COMMAND, kCmdClearClipboard); break;
        default: return;
    }
    SetFocus(hwndActive);
    EndPendingCopy(hwndFrame);
}

}  // namespace

void LoadButtonPictures() {
    for (CustBtn& button : CBtnLst) button.Bmp = LoadBitmap(button.resource);
}

void KillButtonPictures() {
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
