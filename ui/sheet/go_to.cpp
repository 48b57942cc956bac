// The Go To command and its dialog.
#include "ui/sheet/go_to.h"

#include <algorithm>

#include "engine/entry.h"
#include "engine/formula/tokens.h"
#include "engine/names.h"
#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "fuzzy/chk_array.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "resources/ids/go_to.h"
#include "ui/sheet/address.h"

namespace {

// The blanks sort them before every name.
constexpr std::string_view TLCell = " First Cell";
constexpr std::string_view BRCell = " Last Cell";

struct GoToDialog {
    HWND hWnd;
    RECT target;
};

RECT OneCell(int row, int col) {
    return {col, row, col, row};
}

std::optional<RECT> ResolveTarget(const SHEET* sheet, std::string_view text) {
    if (text == TLCell) return OneCell(0, 0);
    if (text == BRCell) return OneCell(sheet->BotRight.row, sheet->BotRight.col);

    std::string_view rest = text;
    SkipSpace(rest);
    if (const tagQKNAME* name = FindName(sheet, rest)) return NamedCells(*name);
    rest = text;
    if (const auto range = IsCellRange(rest); range && rest.empty()) {
        return RECT{range->first.col, range->first.row, range->last.col, range->last.row};
    }
    if (const auto cell = IsCellAddr(text); cell && text.empty()) return OneCell(cell->row, cell->col);
    return std::nullopt;
}

bool IsOnSheet(const RECT& cells) {
    return cells.left >= 0 && cells.top >= 0 && cells.right < kMaxCols && cells.bottom < kMaxRows;
}

void ListTargets(HWND hDlg, const SHEET* sheet) {
    const HWND list = GetDlgItem(hDlg, kGoToList);
    ListAddString(list, TLCell);
    ListAddString(list, BRCell);
    for (const tagQKNAME& entry : ArraySpan(sheet->NamesP, sheet->nNames))
        ListAddString(list, TextOf(entry.name));
    FocusDlgItem(hDlg, kGoToEdit);
}

void AcceptTarget(HWND hDlg, GoToDialog& dialog) {
    const std::optional<RECT> target = ResolveTarget(GetSheet(dialog.hWnd), GetDlgItemText(hDlg, kGoToEdit));
    if (!target || !IsOnSheet(*target)) return RefuseField(hDlg, kGoToEdit, "Invalid Reference Specified");
    dialog.target = *target;
    EndDialog(hDlg, IDOK);
}

void OnList(HWND hDlg, GoToDialog& dialog, int notification) {
    const HWND list = GetDlgItem(hDlg, kGoToList);
    if (notification != LBN_SELCHANGE && notification != LBN_DBLCLK) return;
    SetDlgItemText(hDlg, kGoToEdit, ListGetText(list, ListGetCurSel(list)));
    if (notification == LBN_DBLCLK) AcceptTarget(hDlg, dialog);
}

bool GoToProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    GoToDialog& dialog = DialogState<GoToDialog>(hDlg);
    if (message == WM_INITDIALOG) ListTargets(hDlg, GetSheet(dialog.hWnd));
    if (message != WM_COMMAND) return false;
    switch (wParam) {
        case kGoToList: OnList(hDlg, dialog, NotificationCode(lParam)); break;
        case IDOK: AcceptTarget(hDlg, dialog); break;
        case IDCANCEL: EndDialog(hDlg, IDCANCEL); break;
    }
    return true;
}

// The last row and column that the window shows are cut off, so they do not count as visible.
void ScrollTo(HWND hWnd, SHEET* sheet, const RECT& target) {
    auto& [col, row] = sheet->TopLeft;
    if (target.left > col + sheet->DCols - 2) col = ToRight(hWnd, sheet, target.right);
    if (target.top > row + sheet->DRows - 2) row = ToBottom(hWnd, sheet, target.bottom);
    col = std::min(col, target.left);
    row = std::min(row, target.top);
}

// Counts back from `last` until `room` pixels are used up; each row or column has a grid line. The one that
// went past the room is not shown whole, unless the room was used up exactly.
int FirstToShow(const SHEET* sheet, int last, int room, int (*sizeOf)(const SHEET*, int)) {
    while (room > 0) room -= sizeOf(sheet, last--) + 1;
    return std::max(last + (room < 0 ? 2 : 1), 0);
}

}  // namespace

bool GoToCell(HWND hWnd) {
    GoToDialog dialog{hWnd};
    if (!GetSheet(hWnd) || RunDialog(kGoToDialog, hWnd, GoToProc, dialog) != IDOK) return false;
    SHEET* sheet = GetSheet(hWnd);

    // The undo step of a pending entry is made of the selection, so that must not move yet.
    if (!ECtoHCell(hWnd, sheet)) return false;
    ScrollTo(hWnd, sheet, dialog.target);
    SetSeleCells(sheet, dialog.target);
    SetHotCell(hWnd, sheet, dialog.target.top, dialog.target.left);
    SetFocus(hWnd);
    InvalidateWindow(hWnd, true);
    UpdateWindow(hWnd);
    ShowHotAddress(sheet);
    return true;
}

int ToBottom(HWND hWnd, const SHEET* sheet, int row) {
    if (!hWnd || !sheet || row < 0 || row > kMaxRows) return -1;
    return FirstToShow(sheet, row, GetClientRect(hWnd).bottom - sheet->ColLblHt - 1, GetRowHt);
}

int ToRight(HWND hWnd, const SHEET* sheet, int col) {
    if (!hWnd || !sheet || col < 0 || col > kMaxCols) return -1;
    return FirstToShow(sheet, col, GetClientRect(hWnd).right - sheet->RowLblWd - 1, GetColWd);
}
