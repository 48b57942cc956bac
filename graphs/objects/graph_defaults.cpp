// The look of a new fuzzy graph.
#include "graphs/objects/graph_defaults.h"

#include "fuzzy/controls/colctrl.h"
#include "platform/gdi_objects.h"

// Builds the starting look of a graph as a plain value, first the settings of the whole graph and
// then those of its line slots.
FZGRAPH DefaultFzGraph() {
    using enum GraphAttr;
    FZGRAPH graph{
        .attr = ValueTicks | GradeTicks | ValueLabels | GradeLabels,
        .axisCol = CAxis,
        .titleCol = CTitle,
        .labelCol = CAxis,
        .legendCol = CLegend,
        .bkgndCol = CBkgnd,
        .wallCol = CBkgnd,
        .floorCol = CFloor,
        .titleFont = kInheritFont,
        .labelFont = kInheritFont,
        .legendFont = kInheritFont,
        .tickFont = kInheritFont,
        .beta = 30,
        .gamma = 30,
        .persp = 20,
        .galGroup = -1,
        .galIndex = -1,
        .numfmt = NumFmt::General,
        .numsig = 6,
        .numdec = 2,
        .xRange = DfXRange,
        .yRange = DfYRange,
        .zThick = DfThick,
        .zSep = DfSep,
    };
    // Must follow the initialisation above, because the slots copy zThick and zSep from the graph.
    SetDefaultLineStyles(graph);
    return graph;
}

void SetDefaultLineStyles(FZGRAPH& graph) {
    for (int slot = 0; slot < kMaxGraphLines; ++slot) {
        graph.lineCol[slot] = DfLineCols[slot];
        graph.fillCol[slot] = DfFillCols[slot];
        graph.shdwCol[slot] = DfShdwCols[slot];
        graph.penStyle[slot] = PS_SOLID;
        graph.penWidth[slot] = 0;
        graph.brushStyle[slot] = graph.sbrushStyle[slot] = kFillSolid;
        // Assigning replaces the whole set of flags, so a slot that was hidden, filled or marked
        // with points is reset to a bare, visible outline.
        graph.lattr[slot] = LineAttr::Outline;
        graph.thick[slot] = graph.zThick;
        graph.sep[slot] = graph.zSep;
    }
}
