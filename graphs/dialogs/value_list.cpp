// The working list of the values dialog.
#include "graphs/dialogs/value_list.h"

#include "graphs/host.h"
#include "graphs/objects/fuzzy_graph.h"
#include "platform/text.h"

// Turns a graph's lines into stubs that dialogs can reorder, extend or hide, and builds the lines
// anew from them. A stub keeps a pointer to the line it came from, so its values can move to the
// new line.
std::string SourceText(COORD cell) {
    return cell.row >= 0 && cell.col >= 0 ? CellAddr(cell.row, cell.col) : "";
}

LineStubs GetLineStubs(const FZGRAPH& graph) {
    LineStubs stubs;
    for (FZGLINE* line : GraphLines(graph)) {
        const COORD cell{line->col, line->row};
        // The stubs made so far number the current line's slot.
        const bool hide = graph.lattr[stubs.size()].Any(LineAttr::Hidden);
        stubs.push_back({cell, TextOf(line->hName).empty() ? SourceText(cell) : line->hName, hide, line});
    }
    return stubs;
}

bool SetLineStubs(FZGRAPH& graph, const LineStubs& stubs) {
    // It holds the new lines until they are complete, and the old ones afterwards.
    FZGRAPH* spare = ChkNew<FZGRAPH>("SetLineStubs \t spare");
    if (!spare) return false;
    const ScopeExit discard([spare] { KillFzGraph(spare); });
    for (const FZGLINE_STUB& stub : stubs) {
        // A failure here leaves the graph untouched, and the spare goes with its partial lines.
        if (!AddGraphLine(*spare, stub.cell, stub.name)) return false;
    }
    std::swap(graph.hLines, spare->hLines);
    std::swap(graph.nLines, spare->nLines);
    for (int slot = 0; slot < graph.nLines; ++slot) {
        graph.lattr[slot].Set(LineAttr::Hidden, stubs[slot].hide);
        // The old lines are still alive in the spare, so their values can be taken over. They go
        // with it on return, so do not use the stubs' line pointers after that.
        if (stubs[slot].line) std::swap(graph.hLines[slot]->FzVal, stubs[slot].line->FzVal);
    }
    return true;
}
