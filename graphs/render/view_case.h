// What depends on the side from which a three-dimensional graph is seen, and the places of its slabs.
#pragma once

#include "engine/graphic.h"
#include "graphs/render/projection.h"

struct ViewCase {
    bool revOrder;     // greater depths lie farther away
    bool revSegs;      // greater values do
    bool frontSegs;    // the slabs are seen nearly edge-on
    bool gradesRight;  // the grade labels come out on the right, and the legend on the left
};

ViewCase GetViewCase(const FZGRAPH& graph);

// The view that a graph stores, with its tilt as stored.
ViewAngles GraphAngles(const FZGRAPH& graph);
void SetGraphAngles(FZGRAPH& graph, const ViewAngles& angles);

// Where a line's slab begins. Every line takes its gap and its thickness, hidden or not.
int SlabDepth(const FZGRAPH& graph, int slot);

// The depth of the whole box.
int BoxDepth(const FZGRAPH& graph);
