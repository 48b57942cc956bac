// Making, copying and destroying fuzzy graphs and their lines. A function that makes something returns null
// when memory is short, and leaves nothing behind; one that destroys accepts null and returns null.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/sheet.h"
#include "fuzzy/chk_array.h"

inline std::span<FZGLINE*> GraphLines(const FZGRAPH& graph) {
    return ArraySpan(graph.hLines, graph.nLines);
}

constexpr bool IsLineBound(const FZGLINE& line) {
    return line.row >= 0 && line.col >= 0;
}

// Null unless the object is a fuzzy graph.
inline FZGRAPH* FuzzyGraphOf(const GRAPHIC* graphic) {
    return graphic && graphic->type == GraphicType::FuzzyGraph ? graphic->pGraph : nullptr;
}

// A copy of what a line plots: its stored number, or its cell's value. None when it has neither.
ScopedFuzNum LineValue(const SHEET* sheet, const FZGLINE& line);

// The cell's defined name, or else its address.
std::string CellLegend(const SHEET* sheet, COORD cell);

// Appends a line for a cell. The cell does not know of it until BindGraph.
bool AddGraphLine(FZGRAPH& graph, COORD cell, std::string_view legend);

// Replaces a text of a graph or a line, and its length. An empty text, or one that cannot be stored, leaves
// none.
void SetGraphText(char*& field, int& length, std::string_view text);

// With `Template`, every line stores the value that its cell has in `sheet`, and has no legend.
FZGLINE* CopyFzGraphLine(const FZGLINE* oldLine, bool Template, const SHEET* sheet);
FZGRAPH* CopyFzGraph(const FZGRAPH* oldGraph, bool Template = false, const SHEET* sheet = nullptr);

FZGLINE* KillFzGraphLine(FZGLINE* line);
FZGRAPH* KillFzGraph(FZGRAPH* graph);

// Removes the lines from position `count` on.
void TruncateGraphLines(FZGRAPH& graph, int count);
