// The working list of the values dialog, and the two small dialogs that add to it and reorder it.
#pragma once

#include <string>
#include <vector>

#include "engine/graphic.h"

struct FZGLINE_STUB {
    COORD cell;
    std::string name;
    bool hide;
    FZGLINE* line;  // the graph's line that it stands for; null for a new one
};

using LineStubs = std::vector<FZGLINE_STUB>;

// The cell's address; empty for a stored value.
std::string SourceText(COORD cell);

LineStubs GetLineStubs(const FZGRAPH& graph);

// Makes the list the graph's lines. When memory is short the graph stays as it was.
bool SetLineStubs(FZGRAPH& graph, const LineStubs& stubs);

// Asks for a cell of the active sheet, and appends it.
void AskNewSource(HWND owner, LineStubs& stubs);

void AskLineOrder(HWND owner, LineStubs& stubs);
