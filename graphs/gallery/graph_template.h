// Templates: fuzzy graphs that hold a look and sample values, but no texts and no cells.
#pragma once

#include "engine/sheet.h"

// A new template with the graph's look and the present values of its cells; null when memory is short.
FZGRAPH* ExtractFzGTempl(const FZGRAPH* oldGraph, const SHEET* sheet);

// Gives a graph the template's look. It keeps its lines, texts, fonts, ticks, legend, limits and number
// format. False when either is null.
bool ApplyFzGTempl(FZGRAPH* theGraph, const FZGRAPH* theTempl);
