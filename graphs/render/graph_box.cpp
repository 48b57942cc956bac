// The box of a three-dimensional graph, with its ticks and texts.
#include "graphs/render/graph_box.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "graphs/objects/fuzzy_graph.h"
#include "graphs/render/graph_frame.h"
#include "graphs/render/view_case.h"
#include "platform/rect.h"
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

// Reversed segments swap left and right, and a reversed order swaps front and back. With neither,
// the near edges are plot.right and Depth, and the far ones plot.left and 0.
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

// Tick labels share their font, colour and height.
struct TickLabelFont {
    HFONT font;
    COLORREF colour;
    double degrees;
    int height;

    // The width is passed in because the callers have already measured the text to place it.
    BoxText Text(std::string text, POINT at, int width) const {
        return {std::move(text), at, degrees, {width, height}, font, colour};
    }
};

double Escapement(const Slope& slope) {
    // Slopes are measured with y growing down the page, while fonts turn counter-clockwise. An
    // axis that rises to the right has a negative angle and gets a positive escapement.
    return -slope.angle * kDegreesPerRadian;
}

// Filled with a colour, or else only outlined.
void DrawPanel(const GraphCanvas& canvas, const std::array<Point3D, 4>& corners,
               std::optional<COLORREF> fill) {
    std::vector<POINT> outline;
    for (const Point3D corner : corners) outline.push_back(Render3D(canvas.layout.view, corner));
    // Polyline does not close a figure by itself, so the first corner is repeated.
    outline.push_back(outline.front());
    if (!fill) return Polyline(canvas.hDC, outline);
    const Owned brush(CreateSolidBrush(*fill));
    // Destroyed before the brush, which is thus no longer selected when it is deleted.
    const Selected selected(canvas.hDC, brush);
    Polygon(canvas.hDC, outline);
}

// One wall stands at the far depth across the whole value axis, the other at the far side over the
// full depth. Near walls would cover what stands in the box.
void DrawWalls(const GraphCanvas& canvas, const Sides& sides) {
    const auto [x0, yt, x1, yb] = canvas.layout.plot;
    const int x = sides.farX, z = sides.farZ, depth = canvas.layout.Depth;
    DrawPanel(canvas, {{{x0, yb, z}, {x1, yb, z}, {x1, yt, z}, {x0, yt, z}}}, canvas.graph.wallCol);
    DrawPanel(canvas, {{{x, yb, 0}, {x, yb, depth}, {x, yt, depth}, {x, yt, 0}}}, canvas.graph.wallCol);
}

struct Tick {
    POINT start, end;
};

// Both ends go through the projection, so the length on the page differs from dx and dz with the
// view.
Tick ProjectTick(const GraphLayout& layout, Point3D from, int dx, int dz) {
    return {Render3D(layout.view, from), Render3D(layout.view, {from.x + dx, from.y, from.z + dz})};
}

// A label that starts at the end of a tick pointing right, and ends at the end of one pointing left.
POINT BesideTick(const Tick& tick, int width, const Slope& slope, int dropLeft) {
    // A tick that projects to a vertical stroke counts as pointing left. There dropLeft is
    // subtracted from y and so lifts the text up the page; labels on the right ignore it.
    if (tick.end.x > tick.start.x) return {tick.end.x + kLabelGap, tick.end.y};
    return {tick.end.x - ToCoordinate(width * slope.c) - kLabelGap,
            tick.end.y - ToCoordinate(width * slope.s) - dropLeft};
}

// Whether an edge of one text separates the two. Texts that share no more than their edges do not overlap.
bool Separated(const std::array<POINT, 4>& a, const std::array<POINT, 4>& b) {
    for (const auto* box : {&a, &b}) {
        // Opposite edges of a rectangle are parallel, so two edges of each box give all the
        // directions that need testing.
        for (int edge = 0; edge < 2; ++edge) {
            const POINT from = (*box)[edge], to = (*box)[edge + 1];
            // The normal of the edge. It need not have unit length, since both extents are scaled
            // alike.
            const double nx = to.y - from.y, ny = from.x - to.x;
            const auto extent = [&](const std::array<POINT, 4>& corners) {
                double low = INFINITY, high = -INFINITY;
                for (const POINT corner : corners) {
                    low = std::min(low, corner.x * nx + corner.y * ny);
                    high = std::max(high, corner.x * nx + corner.y * ny);
                }
                return std::pair(low, high);
            };
            const auto [lowA, highA] = extent(a);
            const auto [lowB, highB] = extent(b);
            // An edge without length gives no direction: every extent would be 0 and the boxes
            // would wrongly count as separated. For a box with y from 0 to 5 and width 10, the
            // first edge gives -50 to 0; one below it from 5 to 10 gives -100 to -50, which only
            // touches and so is separated.
            if ((nx != 0 || ny != 0) && (highA <= lowB || highB <= lowA)) return true;
        }
    }
    return false;
}

bool RunsInto(const BoxText& text, std::span<const BoxText> others) {
    const std::array<POINT, 4> corners = TextCorners(text);
    return std::ranges::any_of(others,
                               [&](const BoxText& other) { return !Separated(corners, TextCorners(other)); });
}

// A tick label that would run into another is left out, as on a flat axis.
void AddUnlessCrowded(std::vector<BoxText>& texts, size_t firstTick, BoxText text) {
    // Texts before firstTick are not compared. Among the rest the earlier one wins, so the order
    // of the calls decides which labels stay.
    if (!RunsInto(text, std::span(texts).subspan(firstTick))) texts.push_back(std::move(text));
}

struct ValueTickOnBox {
    Tick tick;
    std::string label;
};

// The labels are spread along the projected axis rather than the axis itself.
std::vector<ValueTickOnBox> ProjectValueTicks(const GraphLayout& layout, FZGRAPH& graph, const Sides& sides) {
    const POINT first = Render3D(layout.view, {layout.plot.left, layout.plot.bottom, sides.nearZ});
    const POINT last = Render3D(layout.view, {layout.plot.right, layout.plot.bottom, sides.nearZ});
    // Page length for each unit of the plot: an axis 150 wide that projects to 120 gives 0.8. The
    // divisor is at least 1, as the plot may have no width.
    const double spread =
        std::hypot(last.x - first.x, last.y - first.y) / std::max(RectWidth(layout.plot), 1);
    std::vector<ValueTickOnBox> ticks;
    for (ValueTick& tick : GetValueTicks(layout, graph, spread)) {
        const Point3D foot{tick.x, layout.plot.bottom, sides.nearZ};
        // The tick lies in the plane of the floor and points out of the box toward the viewer.
        ticks.push_back({ProjectTick(layout, foot, 0, sides.towardZ * tick.length), std::move(tick.label)});
    }
    return ticks;
}

Tick ProjectGradeTick(const GraphLayout& layout, const Sides& sides, double grade) {
    // Points away from the box: where the far side is plot.left, towardX is 1 and the tick runs
    // farther left.
    return ProjectTick(layout, {sides.farX, ChartY(layout.chart, grade), sides.nearZ},
                       -sides.towardX * kLongTick, 0);
}

Tick ProjectLegendLeader(const GraphLayout& layout, const FZGRAPH& graph, const Sides& sides, int slot) {
    // The leader starts halfway through the slab's thickness. For a slab at depth 15 that is 12
    // thick, z is 21.
    const Point3D middle{sides.nearX, layout.plot.bottom, SlabDepth(graph, slot) + graph.thick[slot] / 2};
    return ProjectTick(layout, middle, sides.towardX * kLongTick, 0);
}

// Ticks are drawn at all three grades, even where AddGradeTickLabels found no room for a label.
constexpr double kGrades[] = {0.0, 0.5, 1.0};

TickLabelFont TickFont(const GraphLayout& layout, const FZGRAPH& graph, const Sides& sides) {
    return {layout.fonts.tick, graph.axisCol, Escapement(sides.axis), layout.NmHt};
}

void AddValueTickLabels(std::vector<BoxText>& texts, size_t firstTick, const GraphLayout& layout,
                        FZGRAPH& graph, const Sides& sides) {
    const auto [angle, c, s] = sides.axis;
    const TickLabelFont font = TickFont(layout, graph, sides);
    for (ValueTickOnBox& tick : ProjectValueTicks(layout, graph, sides)) {
        if (tick.label.empty()) continue;
        const int width = TickLabelWidth(layout, tick.label);
        const double half = width / 2.0;
        // Goes back half the width along the slope, so that the text is centred under the tick. On
        // a level axis a label of width 40 starts 20 to the left of the tick's end.
        const POINT at{tick.tick.end.x - ToCoordinate(half * c),
                       tick.tick.end.y - ToCoordinate(half * s) + kLabelGap};
        AddUnlessCrowded(texts, firstTick, font.Text(std::move(tick.label), at, width));
    }
}

void AddGradeTickLabels(std::vector<BoxText>& texts, const GraphLayout& layout, const FZGRAPH& graph,
                        const Sides& sides) {
    const auto [angle, c, s] = sides.axis;
    const TickLabelFont font = TickFont(layout, graph, sides);
    // The middle one gives way on a short axis.
    for (const double grade : {0.0, 1.0, 0.5}) {
        std::string label = GradeLabel(grade);
        const int width = TickLabelWidth(layout, label);
        // The label is placed beside the tick first and then raised by half its height, which sets
        // its middle against the tick; at a height of 12 on a level axis that is 6 pixels.
        const POINT at = BesideTick(ProjectGradeTick(layout, sides, grade), width, sides.axis, kLabelGap);
        AddUnlessCrowded(
            texts, 0, font.Text(std::move(label), {at.x, at.y - ToCoordinate(layout.NmHt * c / 2)}, width));
    }
}

struct Vector {
    double x, y;
};

double Dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y;
}

// A line drawn next to the texts, seen as a text without height.
bool CrossesAny(const std::array<POINT, 2>& line, std::span<const BoxText> texts) {
    // Of the two edges that Separated looks at, the second has no length and is skipped, so the
    // line adds just its own normal to the test.
    const std::array<POINT, 4> thin{line[0], line[1], line[1], line[0]};
    return std::ranges::any_of(texts,
                               [&](const BoxText& text) { return !Separated(thin, TextCorners(text)); });
}

// Where slabs stand closer than a line of text, the entries fan out across the axis, a row apart and in the
// order of their slabs, and start together past the farthest tick. Each leader runs from its slab's tick
// straight to the start of its own name; the names step farther out until no leader crosses another or a
// name.
void FanOut(std::vector<BoxText>& entries, std::span<const Tick> leaders, std::span<const BoxText> others,
            const GraphLayout& layout, const Sides& sides) {
    const auto [angle, c, s] = sides.axis;
    // Two perpendicular unit vectors: along follows the text, down points from a line of text to
    // the next. For a level axis they are (1, 0) and (0, 1).
    const Vector along{c, s}, down{-s, c};
    // One sign serves all leaders, as they share the direction of towardX. There is a first one,
    // because only a legend with at least two entries can be crowded.
    const int outward = leaders.front().end.x > leaders.front().start.x ? 1 : -1;
    // The coordinates in which the rows are laid out: u is the distance outward along the text, v
    // the position across it. toPoint goes back from them to the page.
    const auto u = [&](POINT at) { return outward * Dot({double(at.x), double(at.y)}, along); };
    const auto v = [&](POINT at) { return Dot({double(at.x), double(at.y)}, down); };

    std::vector<size_t> order(entries.size());
    for (size_t slot = 0; slot < order.size(); ++slot) order[slot] = slot;
    // Names in the order of their ticks keep the leaders from crossing one another more than they
    // must. From here on, order[row] is the slot whose entry stands in that row.
    std::ranges::sort(order, [&](size_t a, size_t b) { return v(leaders[a].end) < v(leaders[b].end); });
    double farthest = -INFINITY, middle = 0;
    for (const Tick& leader : leaders) {
        farthest = std::max(farthest, u(leader.end));
        middle += v(leader.end) / double(leaders.size());
    }
    const double pitch = layout.LegendHt + kLabelGap;
    const auto toPoint = [&](double across, double out) {
        return POINT{ToCoordinate(out * outward * along.x + across * down.x),
                     ToCoordinate(out * outward * along.y + across * down.y)};
    };
    // The number of tries is bounded: with 8 entries it is 17, each a pitch farther out. If none
    // succeeds, the last placement stays.
    for (int steps = 0; steps <= 2 * int(entries.size()); ++steps) {
        const double start = farthest + kLongTick + steps * pitch;
        for (size_t row = 0; row < order.size(); ++row) {
            BoxText& entry = entries[order[row]];
            // The rows lie evenly about the mean position of the ticks: three at -1, 0 and 1
            // pitch, four at -1.5, -0.5, 0.5 and 1.5.
            const double centre = middle + (row - (order.size() - 1) / 2.0) * pitch;
            // A text always starts at its left end. On the left of the box that is the end away
            // from the leader, so the name's width is added.
            const double near = outward > 0 ? start + kLabelGap : start + kLabelGap + entry.size.cx;
            entry.at = toPoint(centre - entry.size.cy / 2.0, near);
            // All entries must have their leader before the check below, which reads those of the
            // others as well.
            entry.leader = {leaders[order[row]].end, toPoint(centre, start)};
        }
        const auto crossed = [&](const BoxText& entry) {
            const std::array<POINT, 2> line = *entry.leader;
            if (CrossesAny(line, others)) return true;
            for (const BoxText& other : entries) {
                // A leader ends beside its own name and is not tested against it.
                if (&other == &entry) continue;
                if (CrossesAny(line, std::span(&other, 1))) return true;
                const std::array<POINT, 2> theirs = *other.leader;
                const std::array<POINT, 4> thin{theirs[0], theirs[1], theirs[1], theirs[0]};
                if (!Separated({line[0], line[1], line[1], line[0]}, thin)) return true;
            }
            return false;
        };
        if (std::ranges::none_of(entries, crossed)) return;
    }
}

// Each entry stands beside the middle of its slab.
void AddLegend(std::vector<BoxText>& texts, const GraphLayout& layout, const FZGRAPH& graph,
               const Sides& sides) {
    std::vector<BoxText> entries;
    std::vector<Tick> leaders;
    for (int slot = 0; slot < graph.nLines; ++slot) {
        const FZGLINE& line = *graph.hLines[slot];
        const auto [angle, c, s] = sides.axis;
        // Entries and leaders are filled together and share the slot as their index, on which
        // FanOut relies.
        leaders.push_back(ProjectLegendLeader(layout, graph, sides, slot));
        const POINT at = BesideTick(leaders.back(), line.wName, sides.axis, 0);
        // Moved back by half the text height, across the slope, so that the middle of the name
        // meets the tick. At a height of 14 on a level axis this is 7 pixels up.
        entries.push_back(
            {std::string(TextOf(line.hName)),
             {at.x + ToCoordinate(layout.LegendHt * s / 2), at.y - ToCoordinate(layout.LegendHt * c / 2)},
             Escapement(sides.axis),
             {line.wName, layout.LegendHt},
             layout.fonts.legend,
             graph.legendCol});
    }
    // Only the names are compared with each other here. A single overlap sends the whole legend to
    // FanOut, so that all entries keep one layout.
    const bool crowded = std::ranges::any_of(entries, [&](const BoxText& entry) {
        return std::ranges::any_of(entries, [&](const BoxText& other) {
            return &other != &entry && !Separated(TextCorners(entry), TextCorners(other));
        });
    });
    // The texts passed along are those placed so far, which leaders must not cross; the entries
    // join them only afterwards.
    if (crowded) FanOut(entries, leaders, texts, layout, sides);
    std::ranges::move(entries, std::back_inserter(texts));
}

// How far an axis label keeps off for the axis' ticks, and for tick labels of the given size.
int TickClearance(const Sides& sides, bool ticks, bool labels, int labelSize) {
    if (!ticks) return 0;
    // Scaled by the cosine of the slope, so a steep axis asks for less room. On a level one it is
    // the full tick, label size and gap.
    return ToCoordinate(kLongTick * sides.axis.c) +
           (labels ? ToCoordinate((labelSize + kLabelGap) * sides.axis.c) : 0);
}

// Moves a text away from the box, across its own direction, until it runs into none of the others.
BoxText ClearOf(BoxText text, std::span<const BoxText> others) {
    constexpr int kFarthest = 100;
    const double angle = text.degrees / kDegreesPerRadian;
    // Every step is measured from the starting point, so that rounding does not add up.
    const POINT from = text.at;
    // One pixel at a time, straight down for a level text. After 100 steps the text stays where it
    // is, even if it still overlaps.
    for (int away = 1; away <= kFarthest && RunsInto(text, others); ++away)
        text.at = {from.x + ToCoordinate(away * std::sin(angle)),
                   from.y + ToCoordinate(away * std::cos(angle))};
    return text;
}

BoxText PlaceValueLabel(const GraphLayout& layout, const FZGRAPH& graph, const Sides& sides) {
    const auto [angle, c, s] = sides.axis;
    const GraphText& label = layout.valueLabel;
    const POINT middle =
        Render3D(layout.view, {(layout.plot.left + layout.plot.right) / 2, layout.plot.bottom, sides.nearZ});
    // Half the label's own height serves as the gap to the axis. At height 14 and width 60, on a
    // level axis without ticks, the text starts 30 left of the middle and 7 below it.
    const int off = label.height / 2 + TickClearance(sides, graph.attr.Any(GraphAttr::ValueTicks),
                                                     graph.attr.Any(GraphAttr::ValueLabels), layout.NmHt);
    const double half = label.width / 2.0;
    return {std::string(label.text),
            {middle.x - ToCoordinate(off * s + half * c), middle.y + ToCoordinate(off * c - half * s)},
            Escapement(sides.axis),
            {label.width, label.height},
            layout.fonts.label,
            graph.labelCol};
}

// The extent of a turned text across a direction.
double Across(const BoxText& text, Vector direction) {
    const double angle = text.degrees / kDegreesPerRadian;
    const Vector along{std::cos(angle), -std::sin(angle)}, down{std::sin(angle), std::cos(angle)};
    // Adds the shares that width and height have in the direction, which must be a unit vector. An
    // unturned text of 40 by 10 measures 40 across (1, 0) and 10 across (0, 1).
    return text.size.cx * std::abs(Dot(along, direction)) + text.size.cy * std::abs(Dot(down, direction));
}

// Centred beside the middle of the grade axis, outside the box and its tick labels, and reading up the axis.
BoxText PlaceGradeLabel(const GraphLayout& layout, const FZGRAPH& graph, const Sides& sides,
                        std::span<const BoxText> tickLabels) {
    const GraphText& label = layout.gradeLabel;
    const POINT foot = Render3D(layout.view, {sides.farX, layout.plot.bottom, sides.nearZ});
    const POINT middle =
        Render3D(layout.view, {sides.farX, (layout.plot.bottom + layout.plot.top) / 2, sides.nearZ});
    // The slope's angle lies between -90 and 90 degrees, and so reads from left to right: where that runs
    // down the page, the text is turned about to run up it.
    const double degrees = Escapement(SlopeBetween(foot, middle));
    // A slope of -80 degrees becomes 100, the same line read the other way. The position stays
    // empty until the clearance is known.
    BoxText text{std::string(label.text),
                 {},
                 degrees < 0 ? degrees + 180 : degrees,
                 {label.width, label.height},
                 layout.fonts.label,
                 graph.labelCol};

    // Away from the box's centre, which projects to the origin.
    const double length = std::max(std::hypot(middle.x - foot.x, middle.y - foot.y), 1.0);
    // Perpendicular to the axis. With the foot at (-60, 40) and the middle at (-60, 0) it is (-1,
    // 0), which already points away from the origin; the next line turns it about when it does
    // not.
    Vector out{(middle.y - foot.y) / length, (foot.x - middle.x) / length};
    if (Dot(out, {double(middle.x), double(middle.y)}) < 0) out = {-out.x, -out.y};

    double clearance = graph.attr.Any(GraphAttr::GradeTicks) ? kLongTick + kLabelGap : 0;
    double widest = 0;
    // The label that reaches farthest outward decides. Without tick labels nothing is added.
    for (const BoxText& tick : tickLabels) widest = std::max(widest, Across(tick, out) + kLabelGap);
    clearance += widest;
    // From the axis to the centre of the text, hence half its own extent.
    const double centre = clearance + kTextGap + Across(text, out) / 2;
    const double angle = text.degrees / kDegreesPerRadian;
    const Vector along{std::cos(angle), -std::sin(angle)}, down{std::sin(angle), std::cos(angle)};
    // From that centre back by half the width and half the height, to the corner at which the text
    // starts.
    text.at = {
        ToCoordinate(middle.x + out.x * centre - along.x * label.width / 2.0 - down.x * label.height / 2.0),
        ToCoordinate(middle.y + out.y * centre - along.y * label.width / 2.0 - down.y * label.height / 2.0)};
    return text;
}

void DrawTicks(const GraphCanvas& canvas, const Sides& sides) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    if (graph.attr.Any(GraphAttr::ValueTicks)) {
        // Ticks are drawn even where their label is empty or was left out as crowded.
        for (const ValueTickOnBox& tick : ProjectValueTicks(layout, graph, sides))
            DrawSegment(hDC, tick.tick.start, tick.tick.end);
    }
    if (graph.attr.Any(GraphAttr::GradeTicks)) {
        for (const double grade : kGrades) {
            const Tick tick = ProjectGradeTick(layout, sides, grade);
            DrawSegment(hDC, tick.start, tick.end);
        }
    }
    if (graph.attr.Any(GraphAttr::Legend)) {
        for (int slot = 0; slot < graph.nLines; ++slot) {
            // The short stroke at the slab; a leader from FanOut goes on from its end.
            const Tick leader = ProjectLegendLeader(layout, graph, sides, slot);
            DrawSegment(hDC, leader.start, leader.end);
        }
    }
}

void DrawBoxText(HDC hDC, const BoxText& text) {
    // Uses the pen that the caller has selected.
    if (text.leader) DrawSegment(hDC, (*text.leader)[0], (*text.leader)[1]);
    const TurnedFont font(hDC, text.font, text.degrees);
    SetTextColor(hDC, text.colour);
    TextOut(hDC, text.at.x, text.at.y, text.text);
}

}  // namespace

void Do3DOut(const GraphCanvas& canvas) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    const Owned pen(CreatePen(PS_SOLID, 0, graph.axisCol));
    const SavedDC saved(hDC);
    SelectObject(hDC, pen);
    const Sides sides = GetSides(layout, graph);
    // Walls and floor come first, so that ticks and texts lie on top of them.
    DrawWalls(canvas, sides);
    Do3DFloor(canvas);
    // Seen from below, the box gets neither ticks nor texts, and no title either.
    if (IsSeenFromBelow(graph)) return;

    DrawTicks(canvas, sides);
    for (const BoxText& text : GetBoxTexts(layout, graph)) DrawBoxText(hDC, text);
    DrawTitle(canvas, layout.rGraph.top);
}

std::vector<BoxText> GetBoxTexts(const GraphLayout& layout, FZGRAPH& graph) {
    if (IsSeenFromBelow(graph)) return {};
    const Sides sides = GetSides(layout, graph);
    std::vector<BoxText> texts;
    // Labels need their ticks: with GradeLabels alone nothing is added.
    if (graph.attr.All(GraphAttr::GradeTicks | GraphAttr::GradeLabels))
        AddGradeTickLabels(texts, layout, graph, sides);
    // A copy, since texts goes on growing. The grade axis label keeps clear of these alone; value
    // labels stand along another axis and would push it out needlessly.
    const std::vector<BoxText> gradeLabels = texts;
    // With 0 as the first tick, value labels also give way to the grade labels, which are already
    // in place.
    if (graph.attr.All(GraphAttr::ValueTicks | GraphAttr::ValueLabels))
        AddValueTickLabels(texts, 0, layout, graph, sides);
    if (layout.gradeLabel.Shown()) texts.push_back(PlaceGradeLabel(layout, graph, sides, gradeLabels));
    if (graph.attr.Any(GraphAttr::Legend)) AddLegend(texts, layout, graph, sides);
    // Placed last, because it is the text that moves aside for all the others.
    if (layout.valueLabel.Shown()) texts.push_back(ClearOf(PlaceValueLabel(layout, graph, sides), texts));
    return texts;
}

std::array<POINT, 4> TextCorners(const BoxText& text) {
    const double angle = text.degrees / kDegreesPerRadian;
    const double w = text.size.cx, h = text.size.cy;
    const auto corner = [&](double along, double down) {
        return POINT{ToCoordinate(text.at.x + along * std::cos(angle) + down * std::sin(angle)),
                     ToCoordinate(text.at.y - along * std::sin(angle) + down * std::cos(angle))};
    };
    // Neighbours in this order share an edge, as Separated expects. A text of 40 by 10 at (10,
    // 20), turned by 90 degrees, has the corners (10, 20), (10, -20), (20, -20) and (20, 20).
    return {corner(0, 0), corner(w, 0), corner(w, h), corner(0, h)};
}

void Do3DFloor(const GraphCanvas& canvas) {
    const FZGRAPH& graph = canvas.graph;
    // Selects its own pen, so the floor's edges do not depend on what the caller has selected.
    const Owned pen(CreatePen(PS_SOLID, 0, graph.axisCol));
    const Selected selected(canvas.hDC, pen);
    const auto [x0, yt, x1, yb] = canvas.layout.plot;
    const int depth = canvas.layout.Depth;
    // From below, the floor lies in front of the box, so it is only outlined and hides nothing.
    DrawPanel(canvas, {{{x0, yb, 0}, {x1, yb, 0}, {x1, yb, depth}, {x0, yb, depth}}},
              IsSeenFromBelow(graph) ? std::nullopt : std::optional(graph.floorCol));
}
