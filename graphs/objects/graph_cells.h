// Adding the cells of a sheet to a graph. Binding them is declared in ui/host.h.
#pragma once

#include "engine/selection.h"

// False, after a message, when the cells and `nLines` lines together are more than a graph can show.
bool CheckLineLimit(HWND hwnd, const SeleLimits& cells, int nLines);

// Appends a line for each of the cells that the graph does not plot yet, column by column. With `skipEmpty`,
// only for those that exist. After a failure the graph is as it was.
bool AddCellLines(FZGRAPH& graph, const SHEET* sheet, const SeleLimits& cells, bool skipEmpty);
