// The box of a three-dimensional graph, whose edges are its axes.
#pragma once

#include "graphs/render/graph_canvas.h"

constexpr bool IsSeenFromBelow(const FZGRAPH& graph) {
    return graph.beta < 0;
}

#include <array>
#include <optional>
#include <string>
#include <vector>

// A text around the box, which runs along an axis.
struct BoxText {
    std::string text;
    POINT at;        // its top-left corner
    double degrees;  // counter-clockwise
    SIZE size;
    HFONT font;  // upright
    COLORREF colour;
    std::optional<std::array<POINT, 2>> leader = {};  // to a legend entry that was moved out of the way
};

// Every text around the box but the title, as the box draws them. A date axis may take the format of its
// labels. Nothing from below.
std::vector<BoxText> GetBoxTexts(const GraphLayout& layout, FZGRAPH& graph);

std::array<POINT, 4> TextCorners(const BoxText& text);

// The two far walls and the floor; seen from above, also the ticks, labels, legend and title.
void Do3DOut(const GraphCanvas& canvas);

// The floor alone. From below it is only an outline, so that the slabs show through it.
void Do3DFloor(const GraphCanvas& canvas);
