// The box of a three-dimensional graph, with its ticks and texts.
#include "graphs/render/graph_box.h"

#include <cmath>

#include "graphs/render/graph_frame.h"
#include "graphs/render/view_case.h"
#include "platform/text.h"

namespace {

// The edges of the floor, by how they lie to the viewer. The walls stand on the far ones; the value axis runs
// along nearZ, the legend along nearX, and the grade axis stands at (farX, nearZ).
struct Sides {
    int nearX, farX, nearZ, farZ;
    int towardX, towardZ;  // 1 or -1: the direction from far to near
    bool gradesRight;
    Slope axis;  // of the value axis on the page, along which the texts run
};

Sides GetSides(const GraphLayout& layout, const FZGRAPH& graph) {
    const ViewCase view = GetViewCase(graph);
    const RECT& plot = layout.plot;
    const int nearZ = view.revOrder ? 0 : layout.Depth;
    return {.nearX = view.revSegs ? plot.left : plot.right,
            .farX = view.revSegs ? plot.right : plot.left,
            .nearZ = nearZ,
            .farZ = layout.Depth - nearZ,
            .towardX = view.revSegs ? -1 : 1,
            .towardZ = view.revOrder ? -1 : 1,
            .gradesRight = view.gradesRight,
            .axis = SlopeBetween(Render3D(layout.view, {plot.left, plot.bottom, nearZ}),
                                 Render3D(layout.view, {plot.right, plot.bottom, nearZ}))};
}

double Escapement(const Slope& slope) {
    return -slope.angle * kDegreesPerRadian;
}

// Filled with a colour, or else only outlined.
void DrawPanel(const GraphCanvas& canvas, const std::array<Point3D, 4>& corners,
               std::optional<COLORREF> fill) {
    std::vector<POINT> outline;
    for (const Point3D corner : corners) outline.push_back(Render3D(canvas.layout.view, corner));
    outline.push_back(outline.front());
    if (!fill) return Polyline(canvas.hDC, outline);
    const Owned brush(CreateSolidBrush(*fill));
    const Selected selected(canvas.hDC, brush);
    Polygon(canvas.hDC, outline);
}

void DrawWalls(const GraphCanvas& canvas, const Sides& sides) {
    const auto [x0, yt, x1, yb] = canvas.layout.plot;
    const int x = sides.farX, z = sides.farZ, depth = canvas.layout.Depth;
    DrawPanel(canvas, {{{x0, yb, z}, {x1, yb, z}, {x1, yt, z}, {x0, yt, z}}}, canvas.graph.wallCol);
    DrawPanel(canvas, {{{x, yb, 0}, {x, yb, depth}, {x, yt, depth}, {x, yt, 0}}}, canvas.graph.wallCol);
}

struct Tick {
    POINT start, end;
};

Tick DrawTick(const GraphCanvas& canvas, Point3D from, int dx, int dz) {
    const Projection& view = canvas.layout.view;
    const Tick tick{Render3D(view, from), Render3D(view, {from.x + dx, from.y, from.z + dz})};
    DrawSegment(canvas.hDC, tick.start, tick.end);
    return tick;
}

void DrawValueTicks(const GraphCanvas& canvas, const Sides& sides) {
    const GraphLayout& layout = canvas.layout;
    for (const ValueTick& tick : GetValueTicks(canvas)) {
        const POINT end =
            DrawTick(canvas, {tick.x, layout.plot.bottom, sides.nearZ}, 0, sides.towardZ * tick.length).end;
        if (tick.label.empty()) continue;
        const double half = TickLabelWidth(layout, tick.label) / 2.0;
        TextOut(canvas.hDC, end.x - ToCoordinate(half * sides.axis.c),
                end.y - ToCoordinate(half * sides.axis.s) + kLabelGap, tick.label);
    }
}

void DrawGradeTicks(const GraphCanvas& canvas, const Sides& sides) {
    const GraphLayout& layout = canvas.layout;
    const auto [angle, c, s] = sides.axis;
    for (const double grade : {0.0, 0.5, 1.0}) {
        const Point3D onAxis{sides.farX, ChartY(layout.chart, grade), sides.nearZ};
        const auto [start, end] = DrawTick(canvas, onAxis, -sides.towardX * kLongTick, 0);
        if (!canvas.graph.attr.Any(GraphAttr::GradeLabels)) continue;
        const std::string label = GradeLabel(grade);
        const int width = TickLabelWidth(layout, label);
        const POINT at = end.x > start.x ? POINT{end.x + kLabelGap, end.y}
                                         : POINT{end.x - ToCoordinate(width * c) - kLabelGap,
                                                 end.y - ToCoordinate(width * s) - kLabelGap};
        TextOut(canvas.hDC, at.x, at.y - ToCoordinate(layout.NmHt * c / 2), label);
    }
}

void DrawTicks(const GraphCanvas& canvas, const Sides& sides) {
    if (!canvas.graph.attr.Any(GraphAttr::ValueTicks | GraphAttr::GradeTicks)) return;
    const TurnedFont font(canvas.hDC, canvas.layout.fonts.tick, Escapement(sides.axis));
    SetTextColor(canvas.hDC, canvas.graph.axisCol);
    if (canvas.graph.attr.Any(GraphAttr::ValueTicks)) DrawValueTicks(canvas, sides);
    if (canvas.graph.attr.Any(GraphAttr::GradeTicks)) DrawGradeTicks(canvas, sides);
}

// Each entry stands beside the middle of its slab.
void DrawLegend(const GraphCanvas& canvas, const Sides& sides) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    const auto [angle, c, s] = sides.axis;
    const TurnedFont font(hDC, layout.fonts.legend, Escapement(sides.axis));
    SetTextColor(hDC, graph.legendCol);
    for (int slot = 0; slot < graph.nLines; ++slot) {
        const FZGLINE& line = *graph.hLines[slot];
        const Point3D middle{sides.nearX, layout.plot.bottom, SlabDepth(graph, slot) + graph.thick[slot] / 2};
        const auto [start, end] = DrawTick(canvas, middle, sides.towardX * kLongTick, 0);
        const POINT at = end.x > start.x ? POINT{end.x + kLabelGap, end.y}
                                         : POINT{end.x - ToCoordinate(line.wName * c) - kLabelGap,
                                                 end.y - ToCoordinate(line.wName * s)};
        TextOut(hDC, at.x + ToCoordinate(layout.LegendHt * s / 2),
                at.y - ToCoordinate(layout.LegendHt * c / 2), TextOf(line.hName));
    }
}

// How far an axis label keeps off for the axis' ticks, and for tick labels of the given size.
int TickClearance(const Sides& sides, bool ticks, bool labels, int labelSize) {
    if (!ticks) return 0;
    return ToCoordinate(kLongTick * sides.axis.c) +
           (labels ? ToCoordinate((labelSize + kLabelGap) * sides.axis.c) : 0);
}

void DrawValueLabel(const GraphCanvas& canvas, const Sides& sides) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    const auto [angle, c, s] = sides.axis;
    const GraphText& label = layout.valueLabel;
    const POINT middle =
        Render3D(layout.view, {(layout.plot.left + layout.plot.right) / 2, layout.plot.bottom, sides.nearZ});
    const int off = label.height / 2 + TickClearance(sides, graph.attr.Any(GraphAttr::ValueTicks),
                                                     graph.attr.Any(GraphAttr::ValueLabels), layout.NmHt);
    const double half = label.width / 2.0;
    const TurnedFont font(hDC, layout.fonts.label, Escapement(sides.axis));
    TextOut(hDC, middle.x - ToCoordinate(off * s + half * c), middle.y + ToCoordinate(off * c - half * s),
            label.text);
}

void DrawGradeLabel(const GraphCanvas& canvas, const Sides& sides) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    const GraphText& label = layout.gradeLabel;
    const POINT foot = Render3D(layout.view, {sides.farX, layout.plot.bottom, sides.nearZ});
    const POINT middle =
        Render3D(layout.view, {sides.farX, (layout.plot.bottom + layout.plot.top) / 2, sides.nearZ});
    Slope axis = SlopeBetween(foot, middle);

    // The label goes to the side that the axis leans to, which for an upright one must be the outside.
    if (foot.x == middle.x && sides.gradesRight) axis.s = -axis.s;
    const int off = (sides.gradesRight ? label.height / 2 : label.height) +
                    TickClearance(sides, graph.attr.Any(GraphAttr::GradeTicks),
                                  graph.attr.Any(GraphAttr::GradeLabels), layout.TickWd);
    const double half = label.width / 2.0;

    // It always reads upward.
    const double degrees = Escapement(axis);
    const TurnedFont font(hDC, layout.fonts.label, degrees < 0 ? degrees + 180 : degrees);
    TextOut(hDC, middle.x - ToCoordinate(axis.s * off + half * axis.c),
            middle.y + ToCoordinate(off * axis.c + half * std::abs(axis.s)), label.text);
}

}  // namespace

void Do3DOut(const GraphCanvas& canvas) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    const Owned pen(CreatePen(PS_SOLID, 0, graph.axisCol));
    const SavedDC saved(hDC);
    SelectObject(hDC, pen);
    const Sides sides = GetSides(layout, graph);
    DrawWalls(canvas, sides);
    Do3DFloor(canvas);
    if (IsSeenFromBelow(graph)) return;

    DrawTicks(canvas, sides);
    if (graph.attr.Any(GraphAttr::Legend)) DrawLegend(canvas, sides);
    SetTextColor(hDC, graph.labelCol);
    if (layout.valueLabel.Shown()) DrawValueLabel(canvas, sides);
    if (layout.gradeLabel.Shown()) DrawGradeLabel(canvas, sides);
    DrawTitle(canvas, layout.rGraph.top);
}

void Do3DFloor(const GraphCanvas& canvas) {
    const FZGRAPH& graph = canvas.graph;
    const Owned pen(CreatePen(PS_SOLID, 0, graph.axisCol));
    const Selected selected(canvas.hDC, pen);
    const auto [x0, yt, x1, yb] = canvas.layout.plot;
    const int depth = canvas.layout.Depth;
    DrawPanel(canvas, {{{x0, yb, 0}, {x1, yb, 0}, {x1, yb, depth}, {x0, yb, depth}}},
              IsSeenFromBelow(graph) ? std::nullopt : std::optional(graph.floorCol));
}
