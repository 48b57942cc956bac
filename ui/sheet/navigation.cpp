/*
 * Scrolls a worksheet window by whole rows and columns, and changes its selection. The scrolling
 * functions all end in ScrollSheet, which limits the position, shifts the pixels already drawn,
 * stores the new start in TopLeft and paints what was uncovered. The bars are not set there: the
 * window's paint handler calls UpdateScrollBars. Selection changes go through ChangeSelection,
 * which commits the pending entry first.
 */
#include "ui/sheet/navigation.h"

#include "engine/entry.h"
#include "platform/paint.h"
#include "platform/scroll_bar.h"
#include "platform/window.h"
#include "ui/sheet/go_to.h"

namespace {

// The bars reach this fraction beyond the used extent.
constexpr int kSlackDivisor = 20;

// Shared by all sheet windows: a scroll bar message that arrives while another is being handled is
// dropped.
bool ScrollBusy = false;

// The first row (column) that shows `index` whole at the bottom (right) edge, or `index` itself when it is
// larger than the window.
int FirstShowingWhole(HWND hwnd, const SHEET* sheet, Direction direction, int index) {
    const int first =
        direction == Direction::Down ? ToBottom(hwnd, sheet, index) : ToRight(hwnd, sheet, index);
    return std::min(first, index);
}

// The count of rows shown takes in a part of the last one, so the last row of the sheet needs a little more.
int LastFirst(HWND hwnd, const SHEET* sheet, Direction direction) {
    const Axis axis(sheet, direction);
    const int last = axis.Limit() - 1;
    return std::clamp(FirstShowingWhole(hwnd, sheet, direction, last), axis.Limit() - axis.Shown(), last);
}

int ScrollSheet(HWND hwnd, SHEET* sheet, Direction direction, int pos) {
    const Axis axis(sheet, direction);
    // Callers may pass positions out of range, such as -1 for a line up from row 0. The inner max
    // keeps the upper bound from going negative when the window shows more than the whole sheet.
    pos = std::clamp(pos, 0, std::max(LastFirst(hwnd, sheet, direction), 0));
    if (pos == axis.First()) return pos;

    const bool down = direction == Direction::Down;
    // Measured while TopLeft still has the old position. With the origin at pixel 20 and `pos`
    // starting at 65, the distance is -45 and the picture moves up by 45.
    const int distance = axis.Origin() - axis.Start(pos);
    // Scrolling down leaves out the column labels but takes the row labels along with their rows;
    // scrolling across does the reverse.
    RECT area = GetClientRect(hwnd);
    (down ? area.top : area.left) = axis.Origin();
    const RECT uncovered = ScrollWindowEx(hwnd, down ? 0 : distance, down ? distance : 0, area);
    (down ? sheet->TopLeft.row : sheet->TopLeft.col) = pos;
    // TopLeft has to be set by now, because the paint lays out labels and cells from it.
    InvalidateRect(hwnd, uncovered, false);
    UpdateWindow(hwnd);
    return pos;
}

int ScrollTarget(HWND hwnd, const SHEET* sheet, Direction direction, WPARAM code, int thumb) {
    const Axis axis(sheet, direction);
    switch (code) {
        case SB_LINEUP: return axis.First() - 1;
        case SB_LINEDOWN: return axis.First() + 1;
        // A page keeps one row or column of overlap: with 10 first and 8 shown, page down goes to
        // 17 and page up to 3. So a last row that was cut off comes up whole.
        case SB_PAGEUP: return axis.First() - axis.Shown() + 1;
        case SB_PAGEDOWN: return axis.First() + axis.Shown() - 1;
        case SB_THUMBPOSITION: return thumb;
        case SB_TOP: return 0;
        case SB_BOTTOM: return FirstShowingWhole(hwnd, sheet, direction, axis.Of(sheet->BotRight));
        // Other codes, such as SB_THUMBTRACK and SB_ENDSCROLL, leave the position as it is.
        default: return axis.First();
    }
}

void UpdateScrollBar(HWND hwnd, ScrollBarKind bar, const Axis& axis, int lastUsed) {
    const int first = axis.First(), lastFirst = lastUsed - axis.Shown();
    // With 200 as the last used row and 20 shown, lastFirst is 180: at row 50 the range ends at
    // 180 + 10 = 190, at row 300 at 300 + 15 + 1 = 316. The 1 keeps the range from being empty at
    // row 0.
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
    ScrollSheet(hwnd, sheet, direction, ScrollTarget(hwnd, sheet, direction, code, thumb));
}

void UpdateScrollBars(HWND hwnd, const SHEET* sheet) {
    UpdateScrollBar(hwnd, SB_VERT, RowsOf(sheet), sheet->BotRight.row);
    UpdateScrollBar(hwnd, SB_HORZ, ColumnsOf(sheet), sheet->BotRight.col);
}

int FirstToShowWhole(HWND hwnd, const SHEET* sheet, Direction direction, COORD cell) {
    const Axis axis(sheet, direction);
    const int index = axis.Of(cell);
    // With 10 first, a cell in row 25 that shows whole from 17 on gives 17, a cell in row 5 gives
    // 5, and one already whole in view gives 10.
    return std::clamp(axis.First(), FirstShowingWhole(hwnd, sheet, direction, index), index);
}

void ScrollIntoView(HWND hwnd, SHEET* sheet, COORD cell) {
    VScrollSheet(hwnd, sheet, FirstToShowWhole(hwnd, sheet, Direction::Down, cell));
    HScrollSheet(hwnd, sheet, FirstToShowWhole(hwnd, sheet, Direction::Across, cell));
}

// The commit comes first: its undo step must hold the cell that was typed in, and it may paint.
bool ChangeSelection(HWND hwnd, SHEET* sheet, const std::function<void()>& change) {
    if (!ECtoHCell(hwnd, sheet)) return false;
    // The first call takes the highlight off the old selection and the second puts it on the new
    // one, so `change` has to run between them.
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
