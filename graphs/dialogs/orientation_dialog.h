// The dialog that turns and tilts a three-dimensional graph.
#pragma once

#include <optional>

#include "graphs/dialogs/apply_target.h"
#include "graphs/render/projection.h"

// Starts from the graph's view, and gives the one that the user confirms, for SetGraphAngles.
std::optional<ViewAngles> AskOrientation(HWND owner, const FZGRAPH& graph, const ApplyTarget& target = {});
