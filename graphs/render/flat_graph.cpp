// The two-dimensional form of a fuzzy graph.
#include "graphs/render/flat_graph.h"

#include <optional>

#include "fuzzy/controls/colctrl.h"
#include "graphs/objects/fuzzy_graph.h"
#include "graphs/render/graph_frame.h"
#include "platform/text.h"

namespace {

// Returns the leftmost x that ticks and labels reach.
int DrawGradeTicks(const GraphCanvas& canvas) {
    // Eleven ticks from 0 to 1, of which steps 0, 5 and 10 are long and carry the labels for 0,
    // 0.5 and 1.
    constexpr int kSteps = 10, kLabelEvery = 5;
    const auto& [hDC, layout, graph, sheet] = canvas;
    const RECT& plot = layout.plot;
    const bool labels = graph.attr.Any(GraphAttr::GradeLabels);
    // All labels start at this x, a full label width before the long ticks, so it is also the
    // leftmost point.
    const int left = plot.left - kLongTick - (labels ? layout.TickWd + kLabelGap : 0);
    for (int step = 0; step <= kSteps; ++step) {
        // Multiplied before dividing, so rounding does not add up: on a plot 60 high, step 3 lies
        // 18 above the base.
        const int y = plot.bottom - step * RectHeight(plot) / kSteps;
        const bool major = step % kLabelEvery == 0;
        DrawSegment(hDC, {plot.left, y}, {plot.left - (major ? kLongTick : kShortTick), y});
        if (major && labels) TextOut(hDC, left, y - layout.NmHt / 2, GradeLabel(1.0 * step / kSteps));
    }
    return left;
}

// Returns the lowest y that ticks and labels reach.
int DrawValueTicks(const GraphCanvas& canvas) {
    const GraphLayout& layout = canvas.layout;
    const int base = layout.plot.bottom, labelTop = base + kLongTick + kLabelGap;
    // Without any tick the result is the axis itself.
    int bottom = base;
    for (const ValueTick& tick : GetValueTicks(canvas)) {
        DrawSegment(canvas.hDC, {tick.x, base}, {tick.x, base + tick.length});
        bottom = std::max(bottom, base + tick.length);
        // GetValueTicks can return ticks without a label; they get their stroke and add no text
        // height.
        if (tick.label.empty()) continue;
        TextOut(canvas.hDC, tick.x - TickLabelWidth(layout, tick.label) / 2, labelTop, tick.label);
        bottom = std::max(bottom, labelTop + layout.NmHt);
    }
    return bottom;
}

// `ticksEnd` is the corner of what the two axes' ticks and tick labels take up.
void DrawAxisLabels(const GraphCanvas& canvas, POINT ticksEnd) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    SetTextColor(hDC, graph.labelCol);
    if (const GraphText& label = layout.valueLabel; label.Shown()) {
        SelectObject(hDC, layout.fonts.label);
        // Centred on the axis, and below whatever the ticks and their labels have taken up.
        TextOut(hDC, layout.plot.left + graph.xRange / 2 - label.width / 2, ticksEnd.y + kTextGap,
                label.text);
    }
    if (const GraphText& label = layout.gradeLabel; label.Shown()) {
        // Text turned by 90 degrees starts at its lower end, so half its width is added to the
        // middle of the axis. With the plot's top at 20, a range of 60 and a width of 40, it
        // starts at y 70 and ends at 30.
        const TurnedFont upward(hDC, layout.fonts.label, 90);
        TextOut(hDC, ticksEnd.x - label.height - kTextGap,
                layout.plot.top + graph.yRange / 2 + label.width / 2, label.text);
    }
}

// With the line's pen and brush.
void DrawLegendEntry(const GraphCanvas& canvas, int slot, int y) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    const int x = layout.plot.right, middle = y + layout.LegendHt / 2;
    if (graph.lattr[slot].Any(LineAttr::Fill))
        Rectangle(hDC, {x + kLegendSampleStart, y, x + kLegendSampleEnd, y + layout.LegendHt});
    else
        DrawSegment(hDC, {x + kLegendSampleStart, middle}, {x + kLegendSampleEnd, middle});
    // The font and colour stay selected on return; the caller's SavedDC puts the old ones back.
    SelectObject(hDC, layout.fonts.legend);
    SetTextColor(hDC, graph.legendCol);
    TextOut(hDC, x + kLegendTextStart, y, TextOf(graph.hLines[slot]->hName));
}

void Do2DLine(const GraphCanvas& canvas, int slot, std::optional<int> yLegend) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    const ScopedFuzNum value = LineValue(sheet, *graph.hLines[slot]);
    // Neither curve nor legend entry is drawn, but Do2DLines still moves on by a row.
    if (!value) return;
    const Owned pen(CreateLinePen(graph, slot));
    const Owned brush(CreateStyleBrush(graph.brushStyle[slot], graph.fillCol[slot]));
    // Declared after the pen and brush, so it is destroyed before them and takes them out of the
    // device context; a selected GDI object must not be deleted.
    const SavedDC saved(hDC);
    SelectObject(hDC, pen);
    SelectObject(hDC, brush);

    const Flags<LineAttr> style = graph.lattr[slot];
    // Filled first, since the area would otherwise cover the outline.
    if (style.Any(LineAttr::Fill)) FillMShip(hDC, layout.chart, value.Get());
    if (style.Any(LineAttr::Outline)) LineMShip(hDC, layout.chart, value.Get(), style.Any(LineAttr::Points));
    // Drawn while the line's pen and brush are still selected, so the sample looks like the curve.
    if (yLegend) DrawLegendEntry(canvas, slot, *yLegend);
}

}  // namespace

void Do2DOut(const GraphCanvas& canvas) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    const Owned pen(CreatePen(PS_SOLID, 0, graph.axisCol));
    // Restores the old pen before the new one above is deleted.
    const SavedDC saved(hDC);
    const RECT& plot = layout.plot;
    DrawTitle(canvas, FlatTitleTop(layout, graph));

    SelectObject(hDC, pen);
    SelectObject(hDC, layout.fonts.tick);
    SetTextColor(hDC, graph.axisCol);
    // Starts at the corner of the axes, so that the axis labels move up to an axis that has no
    // ticks. The two tick functions push it outward, and so must run before DrawAxisLabels.
    POINT ticksEnd{plot.left, plot.bottom};
    DrawSegment(hDC, {plot.left, plot.top}, {plot.left, plot.bottom});
    if (graph.attr.Any(GraphAttr::GradeTicks)) ticksEnd.x = DrawGradeTicks(canvas);
    DrawSegment(hDC, {plot.left, plot.bottom}, {plot.left + graph.xRange, plot.bottom});
    if (graph.attr.Any(GraphAttr::ValueTicks)) ticksEnd.y = DrawValueTicks(canvas);
    DrawAxisLabels(canvas, ticksEnd);
}

void Do2DLines(const GraphCanvas& canvas) {
    const FZGRAPH& graph = canvas.graph;
    const int step = canvas.layout.LegendHt + kTextGap;
    int y = FlatLegendTop(canvas.layout, graph);
    for (int slot = 0; slot < graph.nLines; ++slot) {
        // A hidden line takes no row in the legend. The slot number still counts it, because
        // styles belong to slots.
        if (graph.lattr[slot].Any(LineAttr::Hidden)) continue;
        Do2DLine(canvas, slot, graph.attr.Any(GraphAttr::Legend) ? std::optional(y) : std::nullopt);
        y += step;
    }
}
