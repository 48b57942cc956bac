#include "ui/sheet/navigation.h"

#include "engine/entry.h"
#include "platform/paint.h"
#include "platform/scroll_bar.h"
#include "platform/window.h"

namespace {

// The bars reach this fraction beyond the used extent.
constexpr int kSlackDivisor = 20;

bool ScrollBusy = false;

int ScrollSheet(HWND hwnd, SHEET* sheet, Direction direction, int pos) {
    const Axis axis(sheet, direction);
    pos = std::clamp(pos, 0, std::max(axis.Limit() - axis.Shown(), 0));
    if (pos == axis.First()) return pos;

    const bool down = direction == Direction::Down;
    const int distance = axis.Origin() - axis.Start(pos);
    RECT area = GetClientRect(hwnd);
    (down ? area.top : area.left) = axis.Origin();
    const RECT uncovered = ScrollWindowEx(hwnd, down ? 0 : distance, down ? distance : 0, area);
    (down ? sheet->TopLeft.row : sheet->TopLeft.col) = pos;
    InvalidateRect(hwnd, uncovered, false);
    UpdateWindow(hwnd);
    return pos;
}

int ScrollTarget(const Axis& axis, int lastUsed, WPARAM code, int thumb) {
    switch (code) {
        case SB_LINEUP: return axis.First() - 1;
        case SB_LINEDOWN: return axis.First() + 1;
        case SB_PAGEUP: return axis.First() - axis.Shown() + 1;
        case SB_PAGEDOWN: return axis.First() + axis.Shown() - 1;
        case SB_THUMBPOSITION: return thumb;
        case SB_TOP: return 0;
        case SB_BOTTOM: return lastUsed - axis.Shown() + 1;
        default: return axis.First();
    }
}

void UpdateScrollBar(HWND hwnd, ScrollBarKind bar, const Axis& axis, int lastUsed) {
    const int first = axis.First(), lastFirst = lastUsed - axis.Shown();
    SetScrollRange(
        hwnd, bar, 0,
        first < lastFirst ? lastFirst + lastUsed / kSlackDivisor : first + first / kSlackDivisor + 1);
    SetScrollPos(hwnd, bar, first);
}

}  // namespace

int VScrollSheet(HWND hwnd, SHEET* sheet, int pos) {
    return ScrollSheet(hwnd, sheet, Direction::Down, pos);
}

int HScrollSheet(HWND hwnd, SHEET* sheet, int pos) {
    return ScrollSheet(hwnd, sheet, Direction::Across, pos);
}

void OnScrollBar(HWND hwnd, SHEET* sheet, Direction direction, WPARAM code, int thumb) {
    if (ScrollBusy) return;
    const ScopedValue busy(ScrollBusy, true);
    const Axis axis(sheet, direction);
    ScrollSheet(hwnd, sheet, direction, ScrollTarget(axis, axis.Of(sheet->BotRight), code, thumb));
}

void UpdateScrollBars(HWND hwnd, const SHEET* sheet) {
    UpdateScrollBar(hwnd, SB_VERT, RowsOf(sheet), sheet->BotRight.row);
    UpdateScrollBar(hwnd, SB_HORZ, ColumnsOf(sheet), sheet->BotRight.col);
}

// The commit comes first: its undo step must hold the cell that was typed in, and it may paint.
bool ChangeSelection(HWND hwnd, SHEET* sheet, const std::function<void()>& change) {
    if (!ECtoHCell(hwnd, sheet)) return false;
    DrawSele(hwnd, sheet);
    change();
    DrawSele(hwnd, sheet);
    SetFuzzyButtons(nullptr);
    return true;
}

void SeleOneCell(HWND hwnd, SHEET* sheet, int row, int col, bool Update) {
    ChangeSelection(hwnd, sheet, [&] {
        SetHotCell(hwnd, sheet, row, col);
        sheet->TLSele = sheet->BRSele = sheet->Hot;
    });
    if (!Update) return;
    InvalidateWindow(hwnd, false);
    UpdateWindow(hwnd);
}
