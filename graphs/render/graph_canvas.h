// A graph that is being drawn, and what its flat and its three-dimensional form draw alike.
#pragma once

#include <string>
#include <vector>

#include "graphs/render/graph_layout.h"
#include "platform/gdi.h"

struct GraphCanvas {
    HDC hDC;
    const GraphLayout& layout;
    FZGRAPH& graph;
    const SHEET* sheet;  // null for a template
};

struct ValueTick {
    int x;
    int length;
    std::string label;  // empty for none
};

// The ticks of the value axis. The first call for a date axis stores the format of its labels in the graph.
// A label that would run into the one before it is left out; `spread` is the length on the page of a unit
// of the axis.
std::vector<ValueTick> GetValueTicks(const GraphLayout& layout, FZGRAPH& graph, double spread = 1);
std::vector<ValueTick> GetValueTicks(const GraphCanvas& canvas, double spread = 1);

std::string GradeLabel(double grade);

void DrawSegment(HDC hDC, POINT from, POINT to);

// The caller deletes the pen. A line without an outline edges its areas in their own colour.
HPEN CreateLinePen(const FZGRAPH& graph, int slot);

// Selects a font that is turned counter-clockwise, or the font as it is when that cannot be made.
class [[nodiscard]] TurnedFont {
public:
    TurnedFont(HDC hDC, HFONT font, double degrees);

private:
    Owned<HFONT> turned_;
    Selected<HFONT> selected_;
};

// Centred in the frame, with its top at y.
void DrawTitle(const GraphCanvas& canvas, int y);
