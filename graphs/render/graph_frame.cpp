// The natural extent of a fuzzy graph.
#include "graphs/render/graph_frame.h"

#include <cmath>
#include <numbers>

#include "graphs/render/graph_box.h"
#include "graphs/render/graph_canvas.h"
#include "graphs/render/view_case.h"
#include "platform/rect.h"

namespace {

using enum GraphAttr;

// Grows the frame until it reaches at least `by` beyond each side of `inner`. A side of 0 asks for nothing.
void Reach(RECT& frame, const RECT& inner, const RECT& by) {
    // With inner.left at 50 and frame.left at 45, a `by.left` of 10 moves the frame to 40, while 3
    // leaves it at 45. A negative side asks for less than `inner` itself and never shrinks the
    // frame.
    frame = {std::min(frame.left, inner.left - by.left), std::min(frame.top, inner.top - by.top),
             std::max(frame.right, inner.right + by.right), std::max(frame.bottom, inner.bottom + by.bottom)};
}

// By how much a centred text sticks out at either end.
int Overhang(int textLength, int room) {
    // A text of 130 in a room of 100 sticks out by 15 at each end; one that fits gives 0.
    return std::max(textLength - room, 0) / 2;
}

// Long labels, such as dates, reach further than half of "0.0" beyond the axis' ends.
void AddFlatValueLabels(RECT& frame, const GraphLayout& layout, FZGRAPH& graph) {
    frame = InflateRect(frame, layout.TickWd / 2, 0);
    frame.bottom += layout.NmHt + kLabelGap;
    // With the default spread of 1, tick.x is already a position on the page. For a date axis this
    // call may also set the formats in the graph.
    for (const ValueTick& tick : GetValueTicks(layout, graph)) {
        if (tick.label.empty()) continue;
        const int left = tick.x - TickLabelWidth(layout, tick.label) / 2;
        frame.left = std::min(frame.left, left);
        // Adding the whole width to `left`, not half of it to tick.x, keeps the odd pixel: a label
        // 31 wide at 100 spans 85 to 116.
        frame.right = std::max(frame.right, left + TickLabelWidth(layout, tick.label));
    }
}

void AddFlatTicks(RECT& frame, const GraphLayout& layout, FZGRAPH& graph) {
    const Flags<GraphAttr> attr = graph.attr;
    // The additions to the bottom stack outward: first the ticks, then their labels, and later the
    // axis label from AddFlatLabels.
    if (attr.Any(ValueTicks)) frame.bottom += kLongTick;
    if (attr.All(ValueTicks | ValueLabels)) AddFlatValueLabels(frame, layout, graph);
    if (attr.Any(GradeTicks)) Reach(frame, layout.plot, {.left = kLongTick});
    if (attr.All(GradeTicks | GradeLabels)) {
        // Counts from the frame as it stands, so this room is added to whatever the value labels
        // already took on the left.
        frame.left -= layout.TickWd + kLabelGap;
        Reach(frame, layout.plot, {.top = layout.NmHt / 2, .bottom = layout.NmHt / 2});
    }
}

void AddFlatLabels(RECT& frame, const GraphLayout& layout) {
    if (layout.valueLabel.Shown()) {
        frame.bottom += layout.valueLabel.height + kTextGap;
        const int overhang = Overhang(layout.valueLabel.width, RectWidth(layout.plot));
        Reach(frame, layout.plot, {.left = overhang, .right = overhang});
    }
    if (layout.gradeLabel.Shown()) {
        // This label runs up the side of the plot: its height takes room to the left, and its
        // width is held against the plot's height.
        frame.left -= layout.gradeLabel.height + kTextGap;
        const int overhang = Overhang(layout.gradeLabel.width, RectHeight(layout.plot));
        Reach(frame, layout.plot, {.top = overhang, .bottom = overhang});
    }
}

int VisibleLegendHeight(const GraphLayout& layout, const FZGRAPH& graph) {
    int rows = 0;
    for (int slot = 0; slot < graph.nLines; ++slot) rows += !graph.lattr[slot].Any(LineAttr::Hidden);
    return rows * (layout.LegendHt + kTextGap);
}

void AddFlatLegend(RECT& frame, const GraphLayout& layout, const FZGRAPH& graph) {
    int width = 0;
    for (int slot = 0; slot < graph.nLines; ++slot) {
        if (!graph.lattr[slot].Any(LineAttr::Hidden)) width = std::max(width, graph.hLines[slot]->wName);
    }
    Reach(frame, layout.plot, {.right = kLegendTextStart + width});
}

// The legend's rows start below the title, so the frame may have to grow downward to hold them.
int HighestLegendRow(const GraphLayout& layout, const FZGRAPH& graph, int frameTop) {
    return layout.title.Shown() ? FlatTitleTop(layout, graph) + layout.title.height + kTextGap : frameTop;
}

RECT FlatFrame(const GraphLayout& layout, FZGRAPH& graph) {
    // The order below matters. The title is centred over the frame that ticks, labels and legend
    // have already widened, and the legend's rows are checked last because without a title they
    // start at the final top.
    RECT frame = layout.plot;
    AddFlatTicks(frame, layout, graph);
    AddFlatLabels(frame, layout);
    if (graph.attr.Any(Legend)) AddFlatLegend(frame, layout, graph);
    if (layout.title.Shown()) {
        frame.top = std::min(frame.top, FlatTitleTop(layout, graph));
        frame = InflateRect(frame, Overhang(layout.title.width, RectWidth(frame)), 0);
    }
    // Without a title, a top of 10 and three rows of 20 need a bottom of at least 70.
    if (graph.attr.Any(Legend))
        frame.bottom = std::max(
            frame.bottom, HighestLegendRow(layout, graph, frame.top) + VisibleLegendHeight(layout, graph));
    return frame;
}

// Around a projected box, texts are allowed for as if they ran along the floor's diagonal.
struct BoxSurround {
    // Stays as projected while the frame grows, so each kind of text measures its reach from the
    // same box.
    RECT box;
    Slope slope;
    // The side that the grade ticks and their label take; the legend takes the other.
    bool gradesRight;
};

// The sides that are not named are 0, which Reach ignores.
RECT OnSide(bool right, int distance) {
    return right ? RECT{.right = distance} : RECT{.left = distance};
}

void AddBoxValueTicks(RECT& frame, const BoxSurround& around, const GraphLayout& layout, bool labels) {
    const auto [angle, c, s] = around.slope;
    const int dy = kLongTick + (labels ? layout.NmHt + kLabelGap : 0);
    const int half = labels ? layout.TickWd / 2 : 0;
    // Turns both lower corners of a label by the slope, as either may stick out furthest. With c =
    // 0.8, s = 0.6, half = 10 and dy = 20, the right corner lands 4 to the left and 22 down, the
    // left one 20 to the left and 10 down. The frame gets 20 on the left and 22 below.
    for (const int dx : {half, -half}) {
        const int ox = ToCoordinate(dx * c - dy * s);
        Reach(frame, around.box, {.left = -ox, .right = ox, .bottom = ToCoordinate(dy * c + dx * s)});
    }
}

void AddBoxGradeTicks(RECT& frame, const BoxSurround& around, const GraphLayout& layout, bool labels) {
    const auto [angle, c, s] = around.slope;
    const int dx = kLongTick + (labels ? layout.TickWd + kLabelGap : 0);
    const int dy = labels ? layout.NmHt / 2 : 0;
    // The floor may rise or fall to the right, so the share of the slope counts by its size,
    // whatever its sign.
    Reach(frame, around.box, {.top = ToCoordinate(dy * c + std::abs(dx * s))});
    Reach(frame, around.box, OnSide(around.gradesRight, ToCoordinate(dx * c + std::abs(dy * s))));
}

void AddBoxLegend(RECT& frame, const BoxSurround& around, const GraphLayout& layout, const FZGRAPH& graph) {
    const auto [angle, c, s] = around.slope;
    int width = 0;
    for (int slot = 0; slot < graph.nLines; ++slot) width = std::max(width, graph.hLines[slot]->wName);
    width += kLongTick + kLabelGap;
    const int dy = layout.LegendHt / 2;
    Reach(frame, around.box, {.bottom = ToCoordinate(dy * c + std::abs(width * s))});
    Reach(frame, around.box, OnSide(!around.gradesRight, ToCoordinate(width * c + dy * s)));
}

void AddBoxTexts(RECT& frame, const BoxSurround& around, const GraphLayout& layout) {
    // Moves the bottom on from where ticks and legend left it, so this has to run after them.
    if (layout.valueLabel.Shown()) frame.bottom += layout.valueLabel.height + kTextGap;
    if (layout.gradeLabel.Shown())
        Reach(frame, frame, OnSide(around.gradesRight, layout.gradeLabel.height + kTextGap));
}

// The reckoning above follows the floor's diagonal, which a text at a steep view or a long one can pass.
void HoldTexts(RECT& frame, const GraphLayout& layout, FZGRAPH& graph) {
    // GetBoxTexts gives nothing from below, and the estimate then stands alone. Otherwise the real
    // corners can only enlarge it.
    for (const BoxText& text : GetBoxTexts(layout, graph)) {
        for (const POINT corner : TextCorners(text)) {
            frame = {std::min(frame.left, corner.x), std::min(frame.top, corner.y),
                     std::max(frame.right, corner.x), std::max(frame.bottom, corner.y)};
        }
    }
}

// The title stands above everything, centred over it all.
void AddBoxTitle(RECT& frame, const BoxSurround& around, const GraphLayout& layout) {
    const int top = std::min(frame.top, around.box.top);
    frame.top = std::min(frame.top, top - layout.title.height - kTextGap);
    frame = InflateRect(frame, Overhang(layout.title.width, RectWidth(frame)), 0);
}

RECT BoxFrame(const GraphLayout& layout, FZGRAPH& graph) {
    const Box3D box = PlotBox(layout);
    // Opposite to box.first in x and z but at the same y, so the line between the two is the
    // diagonal of the floor.
    const POINT farCorner = Render3D(layout.view, {box.last.x, box.first.y, box.last.z});
    const BoxSurround around{ProjectedBounds(layout.view, box),
                             SlopeBetween(Render3D(layout.view, box.first), farCorner),
                             GetViewCase(graph).gradesRight};
    RECT frame = around.box;
    if (graph.attr.Any(ValueTicks)) AddBoxValueTicks(frame, around, layout, graph.attr.Any(ValueLabels));
    if (graph.attr.Any(GradeTicks)) AddBoxGradeTicks(frame, around, layout, graph.attr.Any(GradeLabels));
    if (graph.attr.Any(Legend)) AddBoxLegend(frame, around, layout, graph);
    AddBoxTexts(frame, around, layout);
    // Has to come before the title, which is placed above the top found here and is not among
    // these texts.
    HoldTexts(frame, layout, graph);
    if (layout.title.Shown()) AddBoxTitle(frame, around, layout);
    return frame;
}

}  // namespace

// Reckons from the plot, not from the frame, so it gives the same height while the frame is still
// being measured. With the plot's top at 100, grade labels 16 high lift the limit to 92; a grade
// label 240 long beside a plot 200 high lifts it to 80. The title's height and a gap then go above
// that.
int FlatTitleTop(const GraphLayout& layout, const FZGRAPH& graph) {
    const RECT& plot = layout.plot;
    int below = plot.top;
    if (graph.attr.All(GradeTicks | GradeLabels)) below -= layout.NmHt / 2;
    if (layout.gradeLabel.Shown())
        below = std::min(below, plot.top - Overhang(layout.gradeLabel.width, RectHeight(plot)));
    return below - layout.title.height - kTextGap;
}

int FlatLegendTop(const GraphLayout& layout, const FZGRAPH& graph) {
    const RECT& frame = layout.rGraph;
    // Counts hidden lines too, so hiding one does not shift the centred legend.
    const int everyRow = graph.nLines * (layout.LegendHt + kTextGap);
    const int centred = std::max(RectHeight(frame) - everyRow, 0) / 2;
    const int lowest = frame.bottom - kFrameMargin - VisibleLegendHeight(layout, graph);
    // The legend moves up when its visible rows would pass the bottom margin, but the limit below
    // the title wins: centred at 50, lowest 40 and highest row 45 give 45.
    return std::max(std::min(centred, lowest), HighestLegendRow(layout, graph, frame.top + kFrameMargin));
}

Slope SlopeBetween(POINT from, POINT to) {
    // A vertical line would divide by zero and is taken as 90 degrees. The angle stays within 90
    // degrees either way, so the cosine is never negative, and swapping the points changes
    // nothing. From (0, 0) to (40, 30) the cosine is 0.8 and the sine 0.6; a positive sine means
    // falling to the right, as y grows downward.
    const double angle = to.x == from.x ? std::numbers::pi / 2
                                        : std::atan(static_cast<double>(to.y - from.y) / (to.x - from.x));
    return {angle, std::cos(angle), std::sin(angle)};
}

RECT GraphFrame(const GraphLayout& layout, FZGRAPH& graph) {
    const RECT frame = graph.attr.Any(ThreeD) ? BoxFrame(layout, graph) : FlatFrame(layout, graph);
    // The margin goes on last, around everything; FlatLegendTop takes it off again to find its
    // first and last row.
    return InflateRect(frame, kFrameMargin, kFrameMargin);
}
