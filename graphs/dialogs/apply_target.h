// The graph on a sheet that a dialog's Apply button changes while the dialog stays open.
#pragma once

#include <functional>

#include "engine/graphic.h"

// Without a window there is none, and Apply is not available.
struct ApplyTarget {
    HWND gApplWnd;
    int gApplIndx;
};

// Changes the graph, marks its document as changed and has it drawn again. False when there is no such graph.
bool ChangeLiveGraph(const ApplyTarget& target, const std::function<void(FZGRAPH&)>& change);

// The Ok, Cancel and Apply buttons. `read` takes the dialog's fields, or refuses them; what it takes cannot
// be undone. False for any other command.
bool OnApplyButtons(HWND hDlg, int id, bool (*read)(HWND hDlg), void (*apply)(HWND hDlg));
