// Measuring a fuzzy graph and placing its plot area.
#include "graphs/render/graph_layout.h"

#include <cmath>
#include <optional>

#include "engine/store.h"
#include "engine/text/serial_date.h"
#include "graphs/objects/fuzzy_graph.h"
#include "graphs/render/graph_frame.h"
#include "graphs/render/view_case.h"
#include "platform/gdi.h"
#include "platform/text.h"
#include "ui/format/format_commands.h"

namespace {

// From the corner of graph space to the plot area, besides the room for texts.
constexpr int kLeftMargin = 20;
constexpr int kTopMargin = 10;

// These are shares of a line's own width, added beyond each of its ends. A number from 20 to 40
// asks for 18 to 42 on a value axis, and for 17 to 43 on a date axis.
constexpr double kValueMargin = 0.10;
constexpr double kDateMargin = 0.15;

ValueLimits Widened(ValueLimits limits, double margin) {
    return {limits.min - margin, limits.max + margin};
}

// An unbound line brings its own number, a bound one takes the number of its cell. Without a valid
// fuzzy number the cell's plain value stands in, and without a cell the line has no say in the
// axis.
std::optional<ValueLimits> LineLimits(const SHEET* sheet, const FZGLINE& line, bool dates) {
    const CELL* cell = GetCellPointer(sheet, line.row, line.col);
    const FuzNum* number = !IsLineBound(line) ? line.FzVal : cell ? cell->FzH : nullptr;
    if (IsValidFuzNum(number)) {
        const double share = dates ? kDateMargin : kValueMargin;
        return Widened({number->LimLow, number->LimHigh}, share * (number->LimHigh - number->LimLow));
    }
    if (!cell) return std::nullopt;
    // A plain value has no width to take a share of, so its size sets the margin: 50 gives 45 to
    // 55. A plain 0 gets no margin here and is left to GetFzGrfLimits.
    return Widened({cell->value, cell->value}, dates ? oneMinute : kValueMargin * std::abs(cell->value));
}

// The smallest range that holds what each line asks for. With no line to measure it is 0 to 0,
// which GetFzGrfLimits then spreads to -0.1 and 0.1.
ValueLimits AutomaticLimits(const SHEET* sheet, const FZGRAPH& graph) {
    std::optional<ValueLimits> all;
    for (const FZGLINE* line : GraphLines(graph)) {
        const auto own = LineLimits(sheet, *line, graph.numfmt.Any(NumFmt::DateTime));
        if (own) all = all ? ValueLimits{std::min(all->min, own->min), std::max(all->max, own->max)} : own;
    }
    return all.value_or(ValueLimits{0, 0});
}

// In the selected font. A length of 0 or less hides the text.
GraphText MeasureText(HDC hDC, const char* text, int length) {
    if (length <= 0 || TextOf(text).empty()) return {};
    const SIZE size = GetTextExtent(hDC, text);
    return {text, size.cx, size.cy};
}

// A line and a half of the selected font, for a text that shows.
int RoomFor(HDC hDC, const GraphText& text) {
    if (!text.Shown()) return 0;
    const TEXTMETRIC metrics = GetTextMetrics(hDC);
    return (metrics.tmHeight + metrics.tmExternalLeading) * 3 / 2;
}

// The tick font must be selected. Keeping one width per character code lets TickLabelWidth measure
// a label later, when only a metafile is at hand.
void MeasureTickFont(HDC hDC, GraphLayout& layout) {
    layout.NmHt = GetTextExtent(hDC, "0").cy;
    layout.TickWd = GetTextExtent(hDC, "0.0").cx;
    for (size_t code = 0; code < layout.TickChWd.size(); ++code) {
        const char character = static_cast<char>(code);
        layout.TickChWd[code] = GetTextExtent(hDC, {&character, 1}).cx;
    }
}

// Runs before PlacePlot, which reads the room that is reserved here. Each font has to be selected
// before the texts that use it are measured, and the context gets its former font back at the end.
void MeasureTexts(HDC hDC, FZGRAPH& graph, GraphLayout& layout) {
    const SavedDC saved(hDC);
    SelectObject(hDC, layout.fonts.title);
    layout.title = MeasureText(hDC, graph.hTitle, graph.lTitle);
    layout.chart.YText = RoomFor(hDC, layout.title);

    SelectObject(hDC, layout.fonts.label);
    layout.valueLabel = MeasureText(hDC, graph.xLabel, graph.lxLabel);
    layout.gradeLabel = MeasureText(hDC, graph.yLabel, graph.lyLabel);
    // The label stands upright, so its line height takes room from the width of the graph, to the
    // left of the ticks.
    layout.XyLabel = RoomFor(hDC, layout.gradeLabel);

    SelectObject(hDC, layout.fonts.tick);
    MeasureTickFont(hDC, layout);

    SelectObject(hDC, layout.fonts.legend);
    layout.LegendHt = GetTextExtent(hDC, "0").cy;
    // These widths go into the graph's own lines and not into the layout, which is one reason why
    // the graph cannot be const.
    for (FZGLINE* line : GraphLines(graph)) line->wName = GetTextExtent(hDC, TextOf(line->hName)).cx;
}

// Needs YText, TickWd and XyLabel. With a TickWd of 18 and an XyLabel of 24 the plot starts at 18
// + 20 + 24 = 62.
void PlacePlot(const SHEET* sheet, const FZGRAPH& graph, GraphLayout& layout) {
    ChartTransform& chart = layout.chart;
    chart.XRange = graph.xRange;
    chart.YRange = graph.yRange;
    chart.YOff = chart.YText + kTopMargin;
    const int left = layout.TickWd + kLeftMargin + layout.XyLabel;
    const ValueLimits limits = GetFzGrfLimits(sheet, graph);
    // The ranges and the top offset are filled in before the scaling, and ChartX and BaseLine are
    // asked only after it.
    ScaleChart(chart, left, limits.min, limits.max);

    // Rounding puts the last value within a unit of the axis' end, unless the range is too narrow for a
    // double.
    const int end = left + chart.XRange;
    layout.plot = {left, chart.YOff, std::clamp(ChartX(chart, limits.max), end - 1, end + 1),
                   BaseLine(chart)};
}

// Gives a placed plot its depth and its view, if it has them, and the frame round it all.
void FramePlot(FZGRAPH& graph, GraphLayout& layout) {
    if (graph.attr.Any(GraphAttr::ThreeD)) {
        // The order counts: PlotBox reads Depth, Setup3D needs the half side that Scale3D
        // measures, and GraphFrame needs the finished view.
        layout.Depth = BoxDepth(graph);
        layout.view = Scale3D(PlotBox(layout));
        Setup3D(layout.view, GraphAngles(graph));
    }
    layout.rGraph = GraphFrame(layout, graph);
}

// Starts from a zeroed layout, without fonts or texts, so the plot begins at the two fixed
// margins, 20 and 10.
GraphLayout ScaleFzGTempl(const FZGRAPH& graph) {
    GraphLayout layout{};
    PlacePlot(nullptr, graph, layout);
    return layout;
}

}  // namespace

// Manual limits replace the lines' ranges without a margin of their own, but they too pass through
// the widening below.
ValueLimits GetFzGrfLimits(const SHEET* sheet, const FZGRAPH& graph) {
    ValueLimits limits = graph.attr.Any(GraphAttr::ManualLimits) ? ValueLimits{graph.MinX, graph.MaxX}
                                                                 : AutomaticLimits(sheet, graph);
    // The first widening is lost in the precision of a huge value.
    constexpr double kLeastMargin = 0.1, kLeastShare = 1e-5;
    // Equal limits would leave the axis without a length to scale by: 7 and 7 become 6.9 and 7.1.
    if (limits.min >= limits.max) limits = Widened(limits, kLeastMargin);
    // Near 1e17 neighbouring doubles lie 16 apart, so adding 0.1 changes nothing, while this
    // margin comes to 1e12.
    if (limits.min >= limits.max) limits = Widened(limits, std::abs(limits.min) * kLeastShare);
    return limits;
}

// The three steps build on each other: the texts give the plot its offsets, and the plot and the
// texts together give the frame.
GraphLayout ScaleFuzzyGraph(HDC hDC, const SHEET* sheet, FZGRAPH& graph) {
    GraphLayout layout{.fonts = {GetGraphFont(sheet, graph.titleFont, graph.titleFAttr),
                                 GetGraphFont(sheet, graph.labelFont, graph.labelFAttr),
                                 GetGraphFont(sheet, graph.tickFont, graph.tickFAttr),
                                 GetGraphFont(sheet, graph.legendFont, graph.legendFAttr)}};
    MeasureTexts(hDC, graph, layout);
    PlacePlot(sheet, graph, layout);
    FramePlot(graph, layout);
    return layout;
}

GraphLayout SizeFzGTempl(FZGRAPH& graph) {
    GraphLayout layout = ScaleFzGTempl(graph);
    FramePlot(graph, layout);
    return layout;
}

// Adds up the widths stored by MeasureTickFont, so it needs no context. In a template's layout
// they are all 0.
int TickLabelWidth(const GraphLayout& layout, std::string_view label) {
    int width = 0;
    // A plain char may be signed, and a code above 127 would then index in front of the table.
    for (const char character : label) width += layout.TickChWd[static_cast<BYTE>(character)];
    return width;
}
