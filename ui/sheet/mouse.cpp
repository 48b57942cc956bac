/*
 * Turns button presses, moves and double clicks in a worksheet window into selections, drags and
 * edits. A press is tested against the parts of the window and starts at most one action: a cell
 * address typed into a formula, the select-all command, an outline drag for a size or an object,
 * or a selection drag. Presses on labels, cells and objects change the selection through
 * ChangeSelection, so an entry that has to wait stops them before a drag begins. Moves with the
 * button held feed the running drag; other moves drop it and set the cursor.
 */
#include "ui/sheet/mouse.h"

#include "engine/entry.h"
#include "engine/selection.h"
#include "platform/controls.h"
#include "platform/message_queue.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "platform/window.h"
#include "resources/ids/commands.h"
#include "ui/host.h"
#include "ui/sheet/address.h"
#include "ui/sheet/commands.h"
#include "ui/sheet/drag.h"
#include "ui/sheet/navigation.h"

namespace {

// While a formula is being typed, a click names a cell and does nothing else.
bool IsPointing() {
    return GetFocus() == hCellTextEdit && GetWindowText(hCellTextEdit).starts_with('=');
}

// The outline spans the whole client area one way and just the row or column the other way. Only
// its far edge is grabbed, so the start stays where it is.
void BeginSizing(HWND hwnd, const SHEET* sheet, DragKind kind, int index, POINT point) {
    const bool isRow = kind == DragKind::RowHeight;
    const Axis axis = isRow ? RowsOf(sheet) : ColumnsOf(sheet);
    RECT outline = GetClientRect(hwnd);
    (isRow ? outline.top : outline.left) = axis.Start(index);
    (isRow ? outline.bottom : outline.right) = axis.Start(index) + axis.Size(index);
    const Grab grab{.right = !isRow, .bottom = isRow, .cursor = isRow ? IDC_SIZENS : IDC_SIZEWE};
    BeginOutlineDrag(hwnd, kind, index, outline, grab, point);
}

void BeginSelecting(HWND hwnd, SHEET* sheet, DragKind kind, COORD cell, bool extend = false) {
    const bool changed = ChangeSelection(hwnd, sheet, [&] {
        // With no current cell there is nothing to extend from, so a Shift click then starts a new
        // selection.
        if (!extend || sheet->Hot == kNoCell) SetHotCell(hwnd, sheet, cell.row, cell.col);
        // TLSele is the anchor, not always the upper left corner: with the current cell in row 5,
        // a Shift click in row 2 leaves TLSele.row at 5 and sets BRSele.row to 2. For whole rows
        // or columns, the kNoCell part marks the direction without limits.
        sheet->TLSele = {kind == DragKind::Rows ? kNoCell.col : sheet->Hot.col,
                         kind == DragKind::Columns ? kNoCell.row : sheet->Hot.row};
        sheet->BRSele = cell;
    });
    if (!changed) return;
    ShowAddressText(GetSeleDesc(sheet));
    BeginSelectionDrag(hwnd, kind);
}

void GrabObject(HWND hwnd, SHEET* sheet, int gIndx, POINT point) {
    const bool changed = ChangeSelection(hwnd, sheet, [&] {
        SetNoHotCell(hwnd, sheet);
        // A selected object is kept in BRSele too, as an encoded position in place of a cell.
        sheet->BRSele = GraphicPosition(gIndx);
    });
    const std::optional<RECT> rect = GetGraphRect(hwnd, sheet, gIndx);
    if (!changed || !rect) return;
    InvalidateRect(hwnd, InflateRect(*rect, 1, 1), false);
    UpdateWindow(hwnd);
    ShowHotAddress(sheet);
    BeginOutlineDrag(hwnd, DragKind::Object, gIndx, *rect, GrabAt(*rect, point), point);
}

void ShowCursorAt(HWND hwnd, const SHEET* sheet, POINT point) {
    if (InColLblEdge(sheet, point)) SetCursor(IDC_SIZEWE);
    if (InRowLblEdge(sheet, point)) SetCursor(IDC_SIZENS);
    const std::optional<int> gIndx = GetSeleGraphic(sheet);
    const std::optional<RECT> rect = gIndx ? GetGraphRect(hwnd, sheet, *gIndx) : std::nullopt;
    // PtInRect leaves out the right and bottom edges, so one is added for the pixels on them to
    // count.
    if (rect && PtInRect({rect->left, rect->top, rect->right + 1, rect->bottom + 1}, point)) {
        SetCursor(GrabAt(*rect, point).cursor);
    }
}

}  // namespace

// The order of the tests decides overlaps: an edge before its label, an object before the cells under it.
void OnSheetButtonDown(HWND hwnd, SHEET* sheet, POINT point, WPARAM keys) {
    const std::optional<COORD> cell = InCell(hwnd, sheet, point);
    // Asked before SetFocus below, which would take the focus from the entry field and make the
    // answer false.
    if (IsPointing()) {
        if (cell) EditReplaceSel(hCellTextEdit, CellAddr(cell->row, cell->col));
        return;
    }
    SetFocus(hwnd);
    if (InSeleAll(sheet, point)) {
        SendMessage(hwnd, WM_COMMAND, kCmdSelectAll);
    } else if (const auto colEdge = InColLblEdge(sheet, point)) {
        BeginSizing(hwnd, sheet, DragKind::ColumnWidth, *colEdge, point);
    } else if (const auto col = InColLbl(sheet, point)) {
        // The current cell goes to the first row shown, so it is in view however far the sheet is
        // scrolled.
        BeginSelecting(hwnd, sheet, DragKind::Columns, {*col, sheet->TopLeft.row});
    } else if (const auto rowEdge = InRowLblEdge(sheet, point)) {
        BeginSizing(hwnd, sheet, DragKind::RowHeight, *rowEdge, point);
    } else if (const auto row = InRowLbl(sheet, point)) {
        BeginSelecting(hwnd, sheet, DragKind::Rows, {sheet->TopLeft.col, *row});
    } else if (const auto gIndx = InGraphic(hwnd, sheet, point)) {
        GrabObject(hwnd, sheet, *gIndx, point);
    } else if (cell) {
        BeginSelecting(hwnd, sheet, DragKind::Cells, *cell, keys & MK_SHIFT);
    }
}

void OnSheetMouseMove(HWND hwnd, SHEET* sheet, POINT point, WPARAM keys) {
    // A move without the button means that the release went unseen here, so the drag is cancelled
    // instead of continued.
    if (IsDragging(hwnd) && (keys & MK_LBUTTON)) return ContinueDrag(hwnd, sheet, point);
    CancelDrag(hwnd);
    ShowCursorAt(hwnd, sheet, point);
}

void OnSheetDoubleClick(HWND hwnd, SHEET* sheet, POINT point) {
    if (IsPointing()) return;
    if (const auto gIndx = InGraphic(hwnd, sheet, point)) {
        EditObject(hwnd, sheet, *gIndx);
    } else if (const auto cell = InCell(hwnd, sheet, point)) {
        EditFuzzyNumber(hwnd, sheet, *cell);
    }
}
