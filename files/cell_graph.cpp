// Turning the graph that a cell of a very old document carries into an object on the sheet.
#include <algorithm>

#include "files/graphic_records.h"
#include "graphs/objects/fuzzy_graph.h"
#include "graphs/objects/graph_defaults.h"

namespace {

// Tested against the `attr` word of the old record only; MakeGraph turns it into
// GraphAttr::ManualLimits.
constexpr WORD kOldManualLimits = 0x0002;
constexpr size_t kCachedPictureSize = kWordSize + 4 * kWordSize;  // a handle and a rectangle

// Besides its outline, the line gets a bit that nothing reads any more.
constexpr auto kConvertedLine = Flags<LineAttr>::FromBits(0x0101);

struct SV5_FZGRAPH {
    WORD attr;
    int wd, ht;  // in cells
    double MinX, MaxX;
    std::string_view title;
};

std::optional<SV5_FZGRAPH> DecodeOldGraph(ByteReader& in) {
    // Initialisers in braces run from left to right, so the fields are read in the order in which
    // the record stores them.
    SV5_FZGRAPH old{.attr = in.U16(), .wd = in.I16(), .ht = in.I16(), .MinX = in.F64(), .MaxX = in.F64()};
    const BlockField title = DecodeBlockField(in);
    in.Skip(kCachedPictureSize);
    if (title.offset != 0) {
        // Offset 0 means that there is no title, and the graph loads without one. An offset with a
        // negative length spoils the whole record instead.
        if (title.length < 0) return std::nullopt;
        in.Seek(title.offset);
        old.title = in.FixedText(title.length);
    }
    return in.Ok() ? std::optional(old) : std::nullopt;
}

FZGRAPH* MakeGraph(const SV5_FZGRAPH& old, COORD cell) {
    FZGRAPH* graph = ChkNew<FZGRAPH>("LoadFile \t theGraph->pGraph");
    if (!graph) return nullptr;
    *graph = DefaultFzGraph();
    graph->attr.Set(GraphAttr::ManualLimits, old.attr & kOldManualLimits);
    graph->MinX = old.MinX;
    graph->MaxX = old.MaxX;
    graph->lineCol[0] = CBlack;
    graph->lattr[0] = kConvertedLine;
    SetGraphText(graph->hTitle, graph->lTitle, old.title);
    // The graph's single line is of the very cell that carried it. If the line cannot be added,
    // the half-made graph is disposed of here, as nothing else holds it yet.
    return AddGraphLine(*graph, cell, CellAddr(cell.row, cell.col)) ? graph : KillFzGraph(graph);
}

}  // namespace

GRAPHIC* LoadCellGraph(ByteReader& in, const SHEET* sheet, COORD cell) {
    const std::optional<SV5_FZGRAPH> old = DecodeOldGraph(in);
    GRAPHIC* graphic = old ? ChkNew<GRAPHIC>("LoadFile \t theGraph") : nullptr;
    if (!graphic) return nullptr;

    // The size counts the cell itself: 3 cells wide from column 5 ends at column 5 + 3 - 1 = 7. A
    // stored size of zero or less counts as 1, so the corner is then the cell itself.
    const COORD corner =
        NearestCell({cell.col + std::max(old->wd, 1) - 1, cell.row + std::max(old->ht, 1) - 1});
    const RECT first = GetCellRect(sheet->Owner, sheet, cell.row, cell.col);
    const RECT last = GetCellRect(sheet->Owner, sheet, corner.row, corner.col);
    *graphic = {.type = GraphicType::FuzzyGraph,
                .attr = GraphicAttr::Border | GraphicAttr::DefaultSize,
                .cell = cell,
                .width = last.right - first.left,
                .height = last.bottom - first.top,
                .pGraph = MakeGraph(*old, cell)};
    // The graphic is filled in before its graph is known to exist, so a null `pGraph` is caught
    // here and the graphic given up.
    return graphic->pGraph ? graphic : KillGraphic(graphic);
}
