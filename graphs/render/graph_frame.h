// The natural extent of a fuzzy graph: its plot area, or its projected box, with everything around it.
#pragma once

#include "graphs/render/graph_layout.h"

// The box of a three-dimensional graph, from the floor's corner at the least value and depth.
constexpr Box3D PlotBox(const GraphLayout& layout) {
    return {{layout.plot.left, layout.plot.bottom, 0}, {layout.plot.right, layout.plot.top, layout.Depth}};
}

// The direction of a line on the page, never more than a right angle from the horizontal.
struct Slope {
    double angle;  // in radians; positive runs down to the right
    double c, s;   // its cosine and sine
};

Slope SlopeBetween(POINT from, POINT to);

// The margin of the frame around everything that is drawn.
constexpr int kFrameMargin = 3;

// Needs all of the layout but `rGraph`. A date axis may take the format of its labels.
RECT GraphFrame(const GraphLayout& layout, FZGRAPH& graph);

// Where a flat graph's title starts: above the grade labels and the grade axis' own label, which can rise
// above the plot.
int FlatTitleTop(const GraphLayout& layout, const FZGRAPH& graph);

// Where a flat graph's legend starts. Its rows are centred as if the frame began at 0, which is only roughly
// so, and they keep inside the frame and below the title.
int FlatLegendTop(const GraphLayout& layout, const FZGRAPH& graph);
