// Recording that a cell or an object changed.
#include "engine/changes.h"

#include <algorithm>

#include "engine/host.h"
#include "engine/recalc.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "fuzzy/chk_array.h"
#include "platform/message_queue.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "resources/ids/commands.h"

namespace {

// The calculation timer outlives an empty change list by a tick for each start, up to this many.
constexpr int kMaxIdleTicks = 3;

// A manual sheet still ripples while Calculate Now is under way.
bool IsRippling(const SheetWindow& window) {
    return window.flags.Any(SheetFlag::AutoCalc | SheetFlag::PassRunning);
}

// A position that already waits is not added again and does not prolong the timer. The timer is
// started only when the position really went into the list.
void QueueChange(HWND hwnd, SHEET* sheet, COORD position) {
    if (HasPosition(sheet->ChgLH, position)) return;
    if (AddPosition(sheet->ChgLH, position, "CellChanged \t SheetP->ChgLH")) StartCalcTimer(hwnd);
}

void InvalidateGraphic(HWND hwnd, const SHEET* sheet, int gIndx) {
    if (const std::optional<RECT> rect = GetGraphRect(hwnd, sheet, gIndx)) InvalidateRect(hwnd, *rect, true);
}

// SizeFuzzyGraph comes first, as the width and height are then taken from rGraph.
void TakeNaturalSize(HWND hwnd, SHEET* sheet, GRAPHIC* graphic) {
    if (graphic->type == GraphicType::FuzzyGraph) SizeFuzzyGraph(WindowDC(hwnd), graphic, sheet);
    graphic->width = RectWidth(graphic->rGraph);
    graphic->height = RectHeight(graphic->rGraph);
}

}  // namespace

void StartCalcTimer(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return;
    // SetTimer on a running timer would restart its interval, so it is called only from idle. Five
    // calls without a tick between them take idleCalcTicks through 1, 2, 3, 3, 3.
    if (window->idleCalcTicks == 0) {
        SetTimer(hwnd, kTimerCalc, CalcRate);
        window->calcTicks = 0;
    }
    window->idleCalcTicks = std::min(window->idleCalcTicks + 1, kMaxIdleTicks);
}

void CellChanged(HWND hwnd, SHEET* sheet, const CELL* cell, int row, int col, bool Ripple) {
    // Advises are posted before the window is looked up, so they go out even for a sheet without a
    // SheetWindow.
    if (cell) PostAdvises(ArraySpan(cell->SLkH, cell->nSLk));
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return;
    if (cell && cell->nSLk > 0) window->advisesPosted = true;
    window->flags.Set(SheetFlag::Changed);
    // A manual sheet stops here: it is marked as changed, but nothing is queued.
    if (!IsRippling(*window)) return;
    // The missing dependency lists are built before the cell is queued, and even when `Ripple` is
    // false.
    if (window->dependenciesMissing) BuildDependencies(hwnd);
    if (Ripple) QueueChange(hwnd, sheet, {col, row});
}

void BulkCellChanged(HWND hwnd, SHEET* sheet, const CELL* cell, int row, int col) {
    // Unlike CellChanged, this needs a cell that is not null. One entry in DpOnAreaH is enough to
    // queue any cell of the sheet; whether this cell lies in that area is not tested.
    CellChanged(hwnd, sheet, cell, row, col, cell->DpOnMeH.count > 0 || sheet->DpOnAreaH.count > 0);
}

void GraphicChanged(HWND hwnd, SHEET* sheet, int gIndx, GRAPHIC* theGraph, bool redraw) {
    if (!theGraph) return;
    FixPageBreaks(hwnd);
    DropGraphPictures(theGraph);
    // The old rectangle is invalidated before the size is taken anew, and the new one afterwards.
    // Without the first call, a graph that shrinks would leave its former edge on the screen.
    if (redraw) InvalidateGraphic(hwnd, sheet, gIndx);
    if (redraw && theGraph->attr.Any(GraphicAttr::DefaultSize)) {
        TakeNaturalSize(hwnd, sheet, theGraph);
        InvalidateGraphic(hwnd, sheet, gIndx);
    }
    PostAdvises(ArraySpan(theGraph->SLkH, theGraph->nSLk));
}

// The points are copied, not referenced, because evaluating the cell again may free its FuzNum.
SavedValue SetValSame(const CELL* cell) {
    const std::span<const MShipPt> points = PointsOf(cell->FzH);
    return {cell->value, cell->dType, {points.begin(), points.end()}};
}

// The comparison is exact, without tolerance. A NaN never equals itself and so counts as changed.
bool ValSame(const CELL* cell, const SavedValue& saved) {
    return cell->value == saved.value && cell->dType == saved.type &&
           std::ranges::equal(PointsOf(cell->FzH), saved.points);
}

// The background is not erased first, which spares the cell a flicker.
void InvalidateCell(HWND hwnd, const SHEET* sheet, int row, int col) {
    constexpr int kOutline = 2;  // the frame of the current cell lies outside it
    InvalidateRect(hwnd, InflateRect(GetCellDRect(hwnd, sheet, row, col), kOutline, kOutline), false);
}
