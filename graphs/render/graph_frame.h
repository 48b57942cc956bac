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

// Needs all of the layout but `rGraph`.
RECT GraphFrame(const GraphLayout& layout, const FZGRAPH& graph);
