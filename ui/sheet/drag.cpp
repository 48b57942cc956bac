/*
 * Runs the one mouse drag that can be under way, whose whole state is in gDrag. A Begin function
 * starts it, ContinueDrag follows the pointer, AutoScroll moves the sheet on a timer, and
 * FinishDrag or CancelDrag ends it. Selection drags change the selection as they go; outline drags
 * only move an inverted frame, and the sheet changes when they finish. The frame must be hidden
 * before its rectangle changes or the window scrolls.
 */
#include "ui/sheet/drag.h"

#include "engine/entry.h"
#include "engine/row_height.h"
#include "engine/selection.h"
#include "engine/store.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "resources/ids/commands.h"
#include "ui/sheet/address.h"
#include "ui/sheet/geometry.h"
#include "ui/sheet/highlight.h"
#include "ui/sheet/navigation.h"

namespace {

constexpr int kEdgeZone = 4;
constexpr int kAutoScrollRate = 40;  // milliseconds
constexpr int kSmallestBand = 2;     // of a row or a column
constexpr int kSmallestObject = 16;
constexpr int kLargestSize = INT16_MAX;

struct Drag {
    HWND hwnd{};  // null while there is none
    DragKind kind{};
    int index = 0;
    RECT TrackRect{};
    bool outlineShown = false;
    Grab grab{};
    POINT last{};    // where the outline last followed to
    POINT scroll{};  // the columns and rows that each auto-scroll step moves

    // Relies on the order of DragKind: the kinds with an outline start at RowHeight, and the
    // selection kinds come before it.
    bool HasOutline() const { return kind >= DragKind::RowHeight; }
    bool MovesAcross() const { return kind != DragKind::Rows && kind != DragKind::RowHeight; }
    bool MovesDown() const { return kind != DragKind::Columns && kind != DragKind::ColumnWidth; }
};

Drag gDrag;

void InvertOutline(HDC hDC) {
    const auto [left, top, right, bottom] = gDrag.TrackRect;
    const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    const SavedDC saved(hDC);
    // Inverting the same pixels twice restores them, so one routine both draws and removes the
    // outline, provided TrackRect is the same both times.
    SetROP2(hDC, R2_NOT);
    Polyline(hDC, corners);
}

void ShowOutline(bool show) {
    // Drawing again in the same state would flip the outline the wrong way.
    if (!gDrag.HasOutline() || gDrag.outlineShown == show) return;
    InvertOutline(WindowDC(gDrag.hwnd));
    gDrag.outlineShown = show;
}

// Moves the sides that are grabbed, or those that are not.
void MoveSides(bool grabbed, int dx, int dy) {
    RECT& rect = gDrag.TrackRect;
    // With all four sides grabbed, true moves the whole outline and false moves nothing.
    if (gDrag.grab.left == grabbed) rect.left += dx;
    if (gDrag.grab.right == grabbed) rect.right += dx;
    if (gDrag.grab.top == grabbed) rect.top += dy;
    if (gDrag.grab.bottom == grabbed) rect.bottom += dy;
}

POINT SheetCorner(const SHEET* sheet) {
    // Lies left of or above the window's origin once the sheet has scrolled far enough, so
    // differences between two calls measure a scroll in pixels.
    return {ColumnsOf(sheet).Start(0), RowsOf(sheet).Start(0)};
}

void FollowWithOutline(const SHEET* sheet, POINT point) {
    ShowOutline(false);
    MoveSides(true, point.x - gDrag.last.x, point.y - gDrag.last.y);
    RECT& rect = gDrag.TrackRect;
    const bool isObject = gDrag.kind == DragKind::Object;
    if (isObject) {
        const POINT corner = SheetCorner(sheet);
        // Shifts only right or down, and both sides together, so the size stays: a left side at 20
        // with the corner at 31 moves everything by 11.
        rect = OffsetRect(rect, std::max(corner.x - rect.left, 0), std::max(corner.y - rect.top, 0));
    }
    const int smallest = isObject ? kSmallestObject : kSmallestBand;
    // The left and top sides hold and the others give way: an object pulled to a width of 10, or
    // turned inside out, becomes 16 wide.
    rect.right = rect.left + std::clamp(RectWidth(rect), smallest, kLargestSize);
    rect.bottom = rect.top + std::clamp(RectHeight(rect), smallest, kLargestSize);
    ShowOutline(true);
}

void FollowWithSelection(SHEET* sheet, POINT point) {
    const RECT grid = GetGridRect(gDrag.hwnd, sheet);
    // The maximum is taken last, so an empty grid yields its left or top; std::clamp would not
    // allow bounds in the wrong order.
    const POINT inside{std::max(std::min(point.x, grid.right - 1), grid.left),
                       std::max(std::min(point.y, grid.bottom - 1), grid.top)};
    const std::optional<COORD> corner = InCell(gDrag.hwnd, sheet, inside);
    // Moves within the same cell cause no redrawing.
    if (!corner || *corner == sheet->BRSele || !GetSeleLimits(sheet)) return;
    DrawSeleDiff(gDrag.hwnd, sheet, corner->row, corner->col);
    ShowAddressText(GetSeleDesc(sheet));
}

void Follow(SHEET* sheet, POINT point) {
    if (gDrag.HasOutline()) {
        FollowWithOutline(sheet, point);
    } else {
        FollowWithSelection(sheet, point);
    }
    gDrag.last = point;
}

// -1 or 1 near or beyond one end of a span, where the position is then held; else 0.
int AtEdge(int& position, int start, int end) {
    // For a span of 30 to 400, position 33 gives -1, 34 to 396 give 0, and 397 gives 1. Position
    // 10 gives -1 and is held at 30.
    const int side = position - start < kEdgeZone ? -1 : end - position < kEdgeZone ? 1 : 0;
    position = std::max(std::min(position, end), start);
    return side;
}

void ResizeBand(HWND hwnd, SHEET* sheet, const Drag& drag) {
    const bool isRow = drag.kind == DragKind::RowHeight;
    SetUndo(hwnd, isRow ? "Row Height" : "Column Width", false, true);
    // The sheet must reach this index before the size is written to its array.
    if (!GrowSheet(sheet, isRow ? drag.index : 0, isRow ? 0 : drag.index)) return;
    (isRow ? sheet->hRHt : sheet->hCWd)[drag.index] =
        isRow ? RectHeight(drag.TrackRect) : RectWidth(drag.TrackRect);
    // A wrapped text takes more or fewer lines in the new width. A dragged row is fixed, and keeps its
    // height.
    if (!isRow) UpdateRowHeights(hwnd, sheet, 0, sheet->BotRight.row);
    FixPageBreaks(hwnd);
    InvalidateWindow(hwnd, false);
}

// Keys work during a drag, so the object may have gone or lost the selection.
void DropObject(HWND hwnd, SHEET* sheet, const Drag& drag) {
    GRAPHIC* graphic = GetGraphic(sheet, drag.index);
    if (!graphic || GetSeleGraphic(sheet) != drag.index) return;
    const RECT from = *GetGraphRect(hwnd, sheet, drag.index), &to = drag.TrackRect;
    // A click without movement leaves no undo step.
    if (to == from) return;
    const std::optional<COORD> anchor = InVirtCell(sheet, {to.left, to.top});
    // Refused before anything is changed, so the object stays where it was.
    if (!anchor || anchor->row >= kMaxRows || anchor->col >= kMaxCols) return MessageBeep();

    SetUndo(hwnd, "Graph Move/Resize", false, false);
    const RECT cell = GetCellRect(hwnd, sheet, anchor->row, anchor->col);
    graphic->cell = *anchor;
    // The position is kept relative to the anchor cell: a left side at 130 in a cell that begins
    // at 100 gives 30.
    graphic->xOff = to.left - cell.left;
    graphic->yOff = to.top - cell.top;
    graphic->width = RectWidth(to);
    graphic->height = RectHeight(to);
    if (!drag.grab.IsMove()) graphic->attr.Clear(GraphicAttr::DefaultSize);
    // Both the old and the new place need repainting, with a pixel around each.
    for (const RECT& rect : {from, to}) InvalidateRect(hwnd, InflateRect(rect, 1, 1), false);
    FixPageBreaks(hwnd);
}

}  // namespace

void BeginSelectionDrag(HWND hwnd, DragKind kind) {
    BeginOutlineDrag(hwnd, kind, 0, {}, {}, {});
}

void BeginOutlineDrag(HWND hwnd, DragKind kind, int index, const RECT& outline, const Grab& grab,
                      POINT point) {
    // Ends a drag left over in any window; with none, the handle is null and this does nothing.
    CancelDrag(gDrag.hwnd);
    gDrag = {.hwnd = hwnd, .kind = kind, .index = index, .TrackRect = outline, .grab = grab, .last = point};
    ShowOutline(true);
    SetCapture(hwnd);
    if (gDrag.HasOutline()) SetCursor(grab.cursor);
}

bool IsDragging(HWND hwnd) {
    // An idle gDrag has a null handle too, so null must not count as a match.
    return hwnd && gDrag.hwnd == hwnd;
}

void ContinueDrag(HWND hwnd, SHEET* sheet, POINT point) {
    const RECT grid = GetGridRect(hwnd, sheet);
    // AtEdge also changes point, so what follows works with the held position.
    const POINT scroll{gDrag.MovesAcross() ? AtEdge(point.x, grid.left - 1, grid.right) : 0,
                       gDrag.MovesDown() ? AtEdge(point.y, grid.top - 1, grid.bottom) : 0};
    if (scroll == POINT{}) {
        KillTimer(hwnd, kTimerAutoScroll);
    } else if (gDrag.scroll == POINT{}) {
        // Set only when scrolling begins: setting it at each move would restart the interval, and
        // a moving pointer would hold the scrolling off.
        SetTimer(hwnd, kTimerAutoScroll, kAutoScrollRate);
    }
    gDrag.scroll = scroll;
    Follow(sheet, point);
}

// The sides of an outline that are not grabbed stay with the sheet.
void AutoScroll(HWND hwnd, SHEET* sheet) {
    // A timer message already queued may still arrive after the drag has ended.
    if (!IsDragging(hwnd)) return;
    ShowOutline(false);
    const POINT before = SheetCorner(sheet);
    VScrollSheet(hwnd, sheet, sheet->TopLeft.row + gDrag.scroll.y);
    HScrollSheet(hwnd, sheet, sheet->TopLeft.col + gDrag.scroll.x);
    const POINT after = SheetCorner(sheet);
    // Uses the distance really scrolled, which is zero if the sheet did not move. Scrolling down
    // past a row 20 high shifts these sides by -21.
    MoveSides(false, after.x - before.x, after.y - before.y);
    // The pointer has not moved, so grabbed sides stay put, while a selection extends to the cell
    // now under it.
    Follow(sheet, gDrag.last);
}

void FinishDrag(HWND hwnd, SHEET* sheet) {
    if (!IsDragging(hwnd)) return;
    // Copied because CancelDrag clears gDrag. Cancelling first also removes the outline before the
    // sheet changes.
    const Drag drag = gDrag;
    CancelDrag(hwnd);
    if (drag.kind == DragKind::Object) return DropObject(hwnd, sheet, drag);
    if (drag.HasOutline()) ResizeBand(hwnd, sheet, drag);
    if (drag.kind == DragKind::ColumnWidth) return;
    ShowHotAddress(sheet);
    SetFuzzyButtons(nullptr);
}

void CancelDrag(HWND hwnd) {
    if (!IsDragging(hwnd)) return;
    ShowOutline(false);
    // Cleared after the outline is hidden, which needs the state, and before ReleaseCapture, whose
    // WM_CAPTURECHANGED may lead back here.
    gDrag = {};
    KillTimer(hwnd, kTimerAutoScroll);
    ReleaseCapture();
}

void RedrawDragOutline(HWND hwnd, HDC hDC) {
    // Inverts only what the context's clipping lets through, so outlineShown stays as it is.
    if (IsDragging(hwnd) && gDrag.outlineShown) InvertOutline(hDC);
}
