// The two-dimensional form of a fuzzy graph.
#pragma once

#include "graphs/render/graph_canvas.h"

// The title, and both axes with their ticks and labels.
void Do2DOut(const GraphCanvas& canvas);

// The curve of every line that is not hidden, and the legend.
void Do2DLines(const GraphCanvas& canvas);
