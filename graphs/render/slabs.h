// The lines of a three-dimensional graph. Each is a slab: two faces, joined by a ribbon.
#pragma once

#include "graphs/render/graph_canvas.h"

// Every line that is not hidden. They are painted from far to near, which hides what lies behind.
void Do3DLines(const GraphCanvas& canvas);
