// The pane that holds the control in which entries are typed.
#include "engine/entry.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "platform/text.h"
#include "platform/window.h"
#include "resources/ids/frame.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/panes.h"

// Hosts the edit control for cell entries and keeps the commit and cancel buttons in step with it.
// The control's modified flag is the state that matters: it enables both buttons and decides
// whether a commit stores anything. Each change of text arrives as EN_UPDATE and passes through
// OnTextChanged, while UndoTyping corrects the flag by comparing the text with the current cell.
HWND hCellTextEdit;
int lnht;

namespace {

constexpr int kInset = 2;
constexpr int kLongestEntry = 512;

bool gTypingUndone = false;

RECT ControlRect(HWND pane) {
    return InflateRect(GetClientRect(pane), -kInset, -kInset);
}

void OnCreate(HWND hwnd) {
    hCellTextEdit = CreateWindow({"Edit", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL,
                                  ControlRect(hwnd), hwnd, kIdCellEdit});
    hActiveEdit = hCellTextEdit;
    SetWindowFont(hCellTextEdit, TxFont);
    EditLimitText(hCellTextEdit, kLongestEntry);

    const WindowDC dc(hwnd);
    // The context starts with another font, so TxFont must be selected before measuring, or lnht
    // would not fit the control's lines.
    SelectObject(dc, TxFont);
    const TEXTMETRIC metrics = GetTextMetrics(dc);
    lnht = metrics.tmHeight + metrics.tmExternalLeading;
}

void EnableEntryButtons() {
    for (const HWND button : {hwndCanB, hwndRtnB}) EnableWindow(button, EditGetModify(hCellTextEdit));
}

// Without a sheet there is nowhere for an entry to go.
void OnTextChanged() {
    gTypingUndone = false;
    // The modified flag tells typed text from text the program has put there; only typing is
    // thrown away, with a beep.
    if (!hwndActive && EditGetModify(hCellTextEdit)) {
        SetWindowText(hCellTextEdit, "");
        MessageBeep();
    }
    SizeEditCtrl();
    EnableEntryButtons();
}

void OnNotification(int code) {
    if (code == EN_UPDATE) OnTextChanged();
    if (code == EN_MAXTEXT) MessageBeep();
}

std::string_view LoadedText() {
    const SHEET* sheet = GetSheet(hwndActive);
    const CELL* cell = sheet ? GetCellPointer(sheet, sheet->Hot.row, sheet->Hot.col) : nullptr;
    // A missing sheet, an empty cell and a fuzzy cell all count as empty text.
    return cell && cell->dType != CellType::Fuzzy ? TextOf(cell->TxH) : "";
}

}  // namespace

LRESULT CEditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: OnCreate(hwnd); return 0;
        case WM_SIZE: MoveWindow(hCellTextEdit, ControlRect(hwnd)); return 0;
        case WM_COMMAND: OnNotification(NotificationCode(lParam)); return 0;
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

// A commit stores only a modified text, so the flag must say whether the text now differs from the cell's.
void UndoTyping() {
    // Read before EditUndo, whose change of text can arrive at OnTextChanged and clear the flag.
    // The edit control has a single level of undo, so a second call brings the typing back and the
    // flag must flip.
    const bool wasUndone = gTypingUndone;
    EditUndo(hCellTextEdit);
    gTypingUndone = !wasUndone;
    // If 5 was typed over 4, undo brings back 4, which equals the cell, and the buttons go off.
    // Another undo restores 5 and turns them on.
    EditSetModify(hCellTextEdit, GetWindowText(hCellTextEdit) != LoadedText());
    EnableEntryButtons();
}

bool IsTypingUndone() {
    return gTypingUndone;
}
