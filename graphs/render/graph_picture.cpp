// Recording a fuzzy graph as a metafile.
#include "graphs/render/graph_picture.h"

#include "graphs/objects/fuzzy_graph.h"
#include "graphs/render/flat_graph.h"
#include "graphs/render/graph_box.h"
#include "graphs/render/slabs.h"
#include "platform/metafile.h"

namespace {

// The size of a graph unit in a copied picture, in hundredths of a millimetre.
constexpr int kCopiedUnit = 23;

HMETAFILE RecordGraph(const GraphLayout& layout, FZGRAPH& graph, const SHEET* sheet) {
    const HDC hDC = CreateMetaFile();
    SetMapMode(hDC, MM_ANISOTROPIC);
    SetWindowExt(hDC, RectWidth(layout.rGraph), RectHeight(layout.rGraph));
    SetWindowOrg(hDC, layout.rGraph.left, layout.rGraph.top);
    SetBkMode(hDC, TRANSPARENT);

    // The picture carries its background, so that it looks the same wherever it is played.
    const Owned background(CreateSolidBrush(graph.bkgndCol));
    FillRect(hDC, layout.rGraph, background);

    const GraphCanvas canvas{hDC, layout, graph, sheet};
    if (graph.attr.Any(GraphAttr::ThreeD)) {
        Do3DOut(canvas);
        Do3DLines(canvas);
        if (IsSeenFromBelow(graph)) Do3DFloor(canvas);
    } else {
        Do2DOut(canvas);
        Do2DLines(canvas);
    }
    return CloseMetaFile(hDC);
}

// A very large graph shrinks, in proportion, to what the extents can hold.
METAFILEPICT DescribePicture(const RECT& frame, HMETAFILE picture) {
    const int longer = std::max(RectWidth(frame), RectHeight(frame));
    const int extent = std::min(longer * kCopiedUnit, int{INT16_MAX});
    return {.mm = MM_ANISOTROPIC,
            .xExt = static_cast<std::int16_t>(MulDiv(RectWidth(frame), extent, longer)),
            .yExt = static_cast<std::int16_t>(MulDiv(RectHeight(frame), extent, longer)),
            .bits = GetMetaFileBits(picture)};
}

}  // namespace

void SizeFuzzyGraph(HDC hDC, GRAPHIC* graphic, SHEET* sheet, int* maxDepth) {
    FZGRAPH* graph = FuzzyGraphOf(graphic);
    if (!graph) return;
    const GraphLayout layout = ScaleFuzzyGraph(hDC, sheet, *graph);
    graphic->rGraph = layout.rGraph;
    if (maxDepth && graph->attr.Any(GraphAttr::ThreeD)) *maxDepth = layout.Depth;
}

HMETAFILE FzGToMFile(HDC hDC, const SHEET* sheet, GRAPHIC* graphic) {
    FZGRAPH* graph = FuzzyGraphOf(graphic);
    if (!graph) return {};
    const GraphLayout layout = ScaleFuzzyGraph(hDC, sheet, *graph);
    graphic->rGraph = layout.rGraph;
    return RecordGraph(layout, *graph, sheet);
}

HMETAFILE FzGTmplToMFile(const FZGRAPH& theTempl) {
    // It shares the template's lines. A gallery from elsewhere may have ticks or a legend switched on.
    FZGRAPH bare = theTempl;
    bare.attr = bare.attr & GraphAttr::ThreeD;
    return RecordGraph(SizeFzGTempl(bare), bare, nullptr);
}

Bytes GraphToMFBlock(HDC hDC, SHEET* sheet, int gIndx) {
    GRAPHIC* graphic = GetGraphic(sheet, gIndx);
    const HMETAFILE picture = FzGToMFile(hDC, sheet, graphic);
    if (!picture) return {};
    const ScopeExit discard([picture] { DeleteMetaFile(picture); });
    return EncodeMetaFilePict(DescribePicture(graphic->rGraph, picture));
}
