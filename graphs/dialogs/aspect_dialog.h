// The dialog for the lengths of a graph's axes, and the thickness and separation of its slabs.
#pragma once

#include <optional>

#include "graphs/dialogs/apply_target.h"

struct GraphAspect {
    int xRange, yRange, zThick, zSep;
};

// Starts from the graph's values, and gives those that the user confirms.
std::optional<GraphAspect> AskAspect(HWND owner, const FZGRAPH& graph, const ApplyTarget& target = {});

// The first `slots` slots take the thickness and the separation.
void SetGraphAspect(FZGRAPH& graph, const GraphAspect& aspect, int slots);
