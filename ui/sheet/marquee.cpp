/*
 * Keeps a moving frame round the copied cells or graph. StartMarquee notes the position in the
 * sheet window and starts a timer, each StepMarquee draws the frame in the other of two patterns,
 * and StopMarquee ends the timer and has the area repainted. The sign of the marquee's status is
 * the phase, and 0 means that no frame is drawn.
 */
#include "ui/sheet/marquee.h"

#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/message_queue.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "resources/ids/commands.h"
#include "ui/frame/app_objects.h"
#include "ui/sheet/draw_tools.h"
#include "ui/sheet/geometry.h"

namespace {

constexpr int kMarqueeRate = 250;  // milliseconds

RECT MarqueeRect(HWND hwnd, const SheetWindow& window) {
    const tagMARQUEE& marquee = window.marquee;
    const RECT inside =
        IsGraphicPosition({marquee.left, marquee.top})
            ? GetGraphRect(hwnd, window.sheet, ~marquee.top).value_or(RECT{})
            : RectToDisp(hwnd, window.sheet, {marquee.left, marquee.top, marquee.right, marquee.bottom});
    return InflateRect(inside, 1, 1);
}

}  // namespace

void StartMarquee(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (const std::optional<SeleLimits> limits = GetSeleLimits(window->sheet)) {
        // For whole columns the last row is kMaxRows, one past the sheet, which GetCellRect places
        // beyond the window, so the frame shows no lower edge. Whole rows do the same on the
        // right.
        window->marquee = {1, limits->row1, limits->FullCols ? kMaxRows : limits->row2, limits->col1,
                           limits->FullRows ? kMaxCols : limits->col2};
    } else {
        window->marquee = {.status = 1, .top = window->sheet->BRSele.row, .left = window->sheet->BRSele.row};
    }
    SetTimer(hwnd, kTimerMarquee, kMarqueeRate);
}

void StepMarquee(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (window->flags.Any(SheetFlag::Printing)) return;
    const WindowDC dc(hwnd);
    // The frame lies a pixel outside its cells and may run past the view; the clip keeps it off
    // the labels.
    IntersectClipRect(dc, GetGridRect(hwnd, window->sheet));
    FrameRect(dc, MarqueeRect(hwnd, *window), window->marquee.status > 0 ? Mq1Br : Mq2Br);
    window->marquee.status = -window->marquee.status;
    // Checked on each tick, so a copy ends within about a quarter of a second of the entry field
    // taking the focus.
    if (GetFocus() == hCellTextEdit) EndPendingCopy(hwnd);
}

// Painting afresh brings back borders, page breaks and the highlight as well as the grid.
void StopMarquee(HWND hwnd) {
    KillTimer(hwnd, kTimerMarquee);
    const SheetWindow* window = GetSheetWindow(hwnd);
    if (window->marquee.status != 0) InvalidateRect(hwnd, MarqueeRect(hwnd, *window), false);
}

void ClearClipboard(HWND owner) {
    const OpenClipboard clipboard(owner);
    EmptyClipboard();
}

void EndPendingCopy(HWND owner) {
    // Contents in other formats, such as plain text from another program, are left alone.
    if (IsClipboardFormatAvailable(CF_QKSheet) || IsClipboardFormatAvailable(CF_FzGraph))
        ClearClipboard(owner);
}
