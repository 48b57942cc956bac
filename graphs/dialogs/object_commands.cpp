// The commands of the Objects menu. Those that the worksheet window runs are declared in ui/host.h.
#include "graphs/dialogs/object_commands.h"

#include <memory>

#include "engine/cell_format.h"
#include "engine/changes.h"
#include "engine/sheet_window.h"
#include "graphs/dialogs/aspect_dialog.h"
#include "graphs/dialogs/graph_dialogs.h"
#include "graphs/dialogs/object_dialog.h"
#include "graphs/dialogs/orientation_dialog.h"
#include "graphs/dialogs/resize_dialog.h"
#include "graphs/gallery/gallery_dialog.h"
#include "graphs/gallery/graph_template.h"
#include "graphs/objects/fuzzy_graph.h"
#include "graphs/objects/graph_cells.h"
#include "graphs/objects/graph_defaults.h"
#include "graphs/objects/graphic_list.h"
#include "graphs/objects/pasted_picture.h"
#include "graphs/render/view_case.h"
#include "platform/paint.h"
#include "platform/rect.h"

namespace {

// Runs the Objects menu commands. Those with a dialog find the object, let the dialog work on a
// copy or return a choice, and change the sheet only once the user has confirmed or applied
// something. Creating and editing go through a loose graphic that frees itself until the sheet
// takes it over, while the other commands change the object where it stands. A command that
// records undo here does so before its change, so the old state is still there to be kept.
constexpr const char* kGraphEditLabel = "Fuzzy Graph Edit";

// An object that is not on a sheet yet.
using LooseGraphic = std::unique_ptr<GRAPHIC, decltype([](GRAPHIC* graphic) { KillGraphic(graphic); })>;

// The pointers are borrowed from the sheet. Take a new lookup after a dialog rather than keep one
// across it.
struct SelectedObject {
    SHEET* sheet;
    int gIndx;
    GRAPHIC* graphic;  // null when none is selected
};

SelectedObject GetSelectedObject(HWND hwnd) {
    SHEET* sheet = GetSheet(hwnd);
    // No sheet and no selection both become index -1, for which the lookup gives null, so callers
    // need to test only graphic.
    const int gIndx = sheet ? GetSeleGraphic(sheet).value_or(-1) : -1;
    return {sheet, gIndx, GetGraphic(sheet, gIndx)};
}

// For an object that is about to change its size.
void InvalidateObject(HWND hwnd, const SHEET* sheet, int gIndx) {
    if (const auto rect = GetGraphRect(hwnd, sheet, gIndx)) InvalidateRect(hwnd, *rect, true);
}

// It starts below and to the right of the cells.
LooseGraphic MakeGraphOfCells(const SHEET* sheet, const SeleLimits& cells) {
    // The size is counted in standard cells: with a StdRowHt of 20, the height is 5 * 21 - 1 =
    // 104. The start is capped at the last column and row, so a selection that reaches the edge
    // gets its graph on top of its own last cells.
    constexpr int kColumns = 3, kRows = 5;
    LooseGraphic graphic(ChkNew<GRAPHIC>("SetFuzzyGraph \t theGraph"));
    // If this second allocation fails, the return below frees the graphic that was already made.
    FZGRAPH* graph = graphic ? ChkNew<FZGRAPH>("SetFuzzyGraph \t theGraph->pGraph") : nullptr;
    if (!graph) return nullptr;
    *graph = DefaultFzGraph();
    // The top left cell of the selection sets the number format for the whole graph.
    const NMATTR format = UnroundedFormat(GetCellNumFmt(sheet, cells.row1, cells.col1));
    graph->numfmt = format.numfmt;
    graph->numsig = format.numsig;
    graph->numdec = format.numdec;
    *graphic = {.type = GraphicType::FuzzyGraph,
                .attr = GraphicAttr::Border | GraphicAttr::NewGraph | GraphicAttr::DefaultSize,
                .cell = {std::min(cells.col2 + 1, kMaxCols - 1), std::min(cells.row2 + 1, kMaxRows - 1)},
                .width = kColumns * (sheet->StdColWd + 1),
                .height = kRows * (sheet->StdRowHt + 1) - 1,
                .pGraph = graph};
    return AddCellLines(*graph, sheet, cells, false) ? std::move(graphic) : nullptr;
}

void NewFuzzyGraph(HWND hwnd) {
    SHEET* sheet = GetSheet(hwnd);
    const std::optional<SeleLimits> cells = GetSeleLimits(sheet);
    // The line limit is checked before anything is allocated or recorded for undo; the 0 stands
    // for a graph that has no lines yet.
    if (!cells || !cells->IsBlock() || !CheckLineLimit(hwnd, *cells, 0)) return;
    LooseGraphic graphic = MakeGraphOfCells(sheet, *cells);
    if (!graphic) return;
    SetUndo(hwnd, "New Fuzzy Graph", false, false);
    // The sheet gets the bare pointer while the holder still owns it. A negative index means that
    // it was not taken, and the holder then frees it.
    const int gIndx = AppendGraph(sheet, graphic.get());
    if (gIndx < 0) return;
    BindGraph(sheet, gIndx);
    // Ownership is given up only here, after the append has succeeded; otherwise the graphic on
    // the sheet would be freed on return.
    GraphicChanged(hwnd, sheet, gIndx, graphic.release(), true);
}

// Lets the user edit a copy of the object, which then takes its place.
void EditObject(HWND hwnd, int gIndx, bool (*edit)(HWND owner, GRAPHIC& graphic), const char* undoLabel) {
    // Work on a copy means that a cancelled dialog has nothing to restore.
    LooseGraphic copy(CopyGraphic(GetGraphic(GetSheet(hwnd), gIndx)));
    if (!copy || !edit(hwnd, *copy)) return;
    // The sheet and the object are looked up again, since the ones from before the dialog may no
    // longer be current. If the object is gone, the edited copy is dropped.
    SHEET* sheet = GetSheet(hwnd);
    if (!GetGraphic(sheet, gIndx)) return;
    SetUndo(hwnd, undoLabel, false, false);
    // The old area must be marked while the old object still gives its rectangle, or a smaller
    // replacement would leave remains on the screen.
    InvalidateObject(hwnd, sheet, gIndx);
    ReplaceGraph(sheet, gIndx, copy.get());
    GraphicChanged(hwnd, sheet, gIndx, copy.release(), true);
}

ObjectScale CurrentScale(const GRAPHIC& graphic) {
    // Objects at default size count as 100 by 100. The test for an empty rectangle also keeps zero
    // out of the divisions below.
    if (graphic.attr.Any(GraphicAttr::DefaultSize) || IsRectEmpty(graphic.rGraph)) return {};
    // A width of 300 over a natural width of 200 gives 150 percent.
    return {MulDiv(graphic.width, 100, RectWidth(graphic.rGraph)),
            MulDiv(graphic.height, 100, RectHeight(graphic.rGraph))};
}

// Without a natural size, the present one stands in for it.
void SetScale(GRAPHIC& graphic, const ObjectScale& scale) {
    const RECT natural =
        IsRectEmpty(graphic.rGraph) ? RECT{0, 0, graphic.width, graphic.height} : graphic.rGraph;
    // The flag is set exactly when both scales are 100, which is what CurrentScale reports for a
    // flagged object.
    graphic.attr.Set(GraphicAttr::DefaultSize, scale == ObjectScale{});
    // A natural width of 200 at 150 percent becomes 300. The lower bound keeps a tiny object from
    // rounding to nothing: 3 at 10 percent would be 0 and becomes 1.
    graphic.width = std::clamp(MulDiv(RectWidth(natural), scale.xScale, 100), 1, kMaxObjectSide);
    graphic.height = std::clamp(MulDiv(RectHeight(natural), scale.yScale, 100), 1, kMaxObjectSide);
}

}  // namespace

void SetFuzzyGraph(HWND hwnd, bool NewGraph, int gIndx) {
    // A new graph takes its place from the selection and ignores gIndx; an edit does nothing
    // unless gIndx holds a fuzzy graph.
    if (NewGraph)
        NewFuzzyGraph(hwnd);
    else if (FuzzyGraphOf(GetGraphic(GetSheet(hwnd), gIndx)))
        EditObject(hwnd, gIndx, EditFuzzyGraph, kGraphEditLabel);
}

void SetGraphic(HWND hwnd, int gIndx) {
    EditObject(hwnd, gIndx, EditPicture, "Graphic Edit");
}

void ChooseFzGTempl(HWND hwnd, int gIndx, bool edit) {
    const FZGRAPH* graph = FuzzyGraphOf(GetGraphic(GetSheet(hwnd), gIndx));
    const FZGRAPH* picked = graph ? RunGallery(hwnd, *graph, edit) : nullptr;
    // Null covers both an object that is no fuzzy graph and a gallery left without a choice, so
    // neither records an undo step.
    if (!picked) return;
    SetUndo(hwnd, kGraphEditLabel, false, false);
    ChangeLiveGraph({hwnd, gIndx}, [picked](FZGRAPH& live) { ApplyFzGTempl(&live, picked); });
}

bool OrientFzGrf(HWND hwnd) {
    const SelectedObject selected = GetSelectedObject(hwnd);
    const FZGRAPH* graph = FuzzyGraphOf(selected.graphic);
    if (!graph || !graph->attr.Any(GraphAttr::ThreeD)) return false;
    // The target names the graph by window and index, and serves both the dialog's Apply button
    // and the final change.
    const ApplyTarget target{hwnd, selected.gIndx};
    const auto angles = AskOrientation(hwnd, *graph, target);
    return angles && ChangeLiveGraph(target, [&](FZGRAPH& live) { SetGraphAngles(live, *angles); });
}

bool AspectFzGrf(HWND hwnd) {
    const SelectedObject selected = GetSelectedObject(hwnd);
    const FZGRAPH* graph = FuzzyGraphOf(selected.graphic);
    if (!graph) return false;
    const ApplyTarget target{hwnd, selected.gIndx};
    const auto aspect = AskAspect(hwnd, *graph, target);
    // The line count comes from the live graph at the time of the change, not from the graph that
    // was read before the dialog.
    return aspect &&
           ChangeLiveGraph(target, [&](FZGRAPH& live) { SetGraphAspect(live, *aspect, live.nLines); });
}

bool ScaleGraphic(HWND hwnd) {
    const GRAPHIC* shown = GetSelectedObject(hwnd).graphic;
    const auto scale = shown ? AskScale(hwnd, CurrentScale(*shown)) : std::nullopt;
    // The selection is read anew after the dialog, and only this second result is changed.
    const auto [sheet, gIndx, graphic] = GetSelectedObject(hwnd);
    if (!scale || !graphic) return false;
    SetUndo(hwnd, "Graphic Resize", false, false);
    InvalidateObject(hwnd, sheet, gIndx);
    SetScale(*graphic, *scale);
    GraphicChanged(hwnd, sheet, gIndx, graphic, true);
    return true;
}

bool OrderGraphic(HWND hwnd, bool toTop) {
    const auto [sheet, gIndx, graphic] = GetSelectedObject(hwnd);
    if (!graphic) return false;
    SetUndo(hwnd, "Graphic Reorder", false, false);
    MoveGraphToEnd(sheet, gIndx, toTop);
    InvalidateObject(hwnd, sheet, gIndx);
    UpdateWindow(hwnd);
    return true;
}
