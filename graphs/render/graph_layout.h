// The layout of a fuzzy graph, in graph units: the pixels of the context on which its texts were measured.
// A metafile cannot measure, so everything that drawing needs to know is gathered here first.
#pragma once

#include <array>
#include <string_view>

#include "engine/sheet.h"
#include "graphs/render/projection.h"
#include "graphs/views/chart_transform.h"

constexpr int kLongTick = 6;
constexpr int kShortTick = 3;
constexpr int kLabelGap = 2;  // between a tick and its label
constexpr int kTextGap = 3;   // around the title, the axis labels and the rows of the legend

// A legend entry of a flat graph, from the plot area's right edge.
constexpr int kLegendSampleStart = 6;
constexpr int kLegendSampleEnd = 36;
constexpr int kLegendTextStart = 42;

struct GraphFonts {
    HFONT title, label, tick, legend;
};

// A text that is not shown is empty, and has no size.
struct GraphText {
    std::string_view text;
    int width, height;
    bool Shown() const { return !text.empty(); }
};

struct GraphLayout {
    GraphFonts fonts;
    GraphText title, valueLabel, gradeLabel;  // the grade label is measured upright
    int XyLabel;                              // the room for the grade label
    int NmHt, TickWd;                         // the height of a tick label, and the width of "0.0"
    std::array<int, 256> TickChWd;            // the tick font's width of each character
    int LegendHt;

    ChartTransform chart;
    RECT plot;  // the area between the axes

    // For three dimensions only.
    int Depth;
    Projection view;

    RECT rGraph;  // the frame around everything
};

struct ValueLimits {
    double min, max;
};

// The ends of the value axis: the manual limits, or every line's range with a margin. `sheet` may be null.
ValueLimits GetFzGrfLimits(const SHEET* sheet, const FZGRAPH& graph);

// Lays a graph out with the sheet's fonts on a real context, and sets the `wName` of its lines. The layout
// points into the graph's texts.
GraphLayout ScaleFuzzyGraph(HDC hDC, const SHEET* sheet, FZGRAPH& graph);

// The layout of a template, in which no text takes any room.
GraphLayout SizeFzGTempl(FZGRAPH& graph);

int TickLabelWidth(const GraphLayout& layout, std::string_view label);
