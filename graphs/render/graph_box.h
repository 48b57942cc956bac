// The box of a three-dimensional graph, whose edges are its axes.
#pragma once

#include "graphs/render/graph_canvas.h"

constexpr bool IsSeenFromBelow(const FZGRAPH& graph) {
    return graph.beta < 0;
}

// The two far walls and the floor; seen from above, also the ticks, labels, legend and title.
void Do3DOut(const GraphCanvas& canvas);

// The floor alone. From below it is only an outline, so that the slabs show through it.
void Do3DFloor(const GraphCanvas& canvas);
