/*
 * Plots sample cells as graphs and checks what gets drawn, both flat and in three dimensions. A
 * test calls Plot, changes the graph record through Graph(), and then reads either the limits and
 * layout or DrawingOf(), which lists the drawn lines, polygons and texts. Limits and layout are
 * worked out afresh from the record, so a change has to come before the call that should show it.
 * The expected coordinates are offsets from the plot rectangle, so fonts can't shift them. The
 * Projection tests need no plotted graph and feed angles straight to the 3D code.
 */
#include <algorithm>
#include <cmath>

#include "engine/store.h"
#include "graphs/host.h"
#include "graphs/render/graph_layout.h"
#include "graphs/render/view_case.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/paint.h"
#include "tests/graphs/graph_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

namespace {

// The first, second and third plotted cells draw in red, green and blue, and the axes and ticks in
// black, so a pen colour is enough to tell whose line a shape is.
constexpr COLORREF kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0),
                   kBlue = RGB(0, 0, 255);

using GraphRendering = GraphTest;

// Measures the graph as it stands at the moment of the call. A result kept across a change to
// Graph() describes the earlier state.
GraphLayout Layout() {
    return ScaleFuzzyGraph(WindowDC(hwndActive), ActiveSheet(), Graph());
}

// The values are stored unchecked, so tests can pass equal, reversed or NaN limits. The flag lives
// in attr: a test that clears attr has to call this afterwards, or the limits no longer count as
// manual.
void SetLimits(double min, double max) {
    Graph().attr.Set(GraphAttr::ManualLimits);
    Graph().MinX = min;
    Graph().MaxX = max;
}

void ShowAllTexts(FZGRAPH& graph) {
    graph.attr.Set(GraphAttr::Legend);
    SetGraphText(graph.hTitle, graph.lTitle, "Title");
    SetGraphText(graph.xLabel, graph.lxLabel, "Value");
    SetGraphText(graph.yLabel, graph.lyLabel, "Grade");
}

// Each line gets its own margin before the ranges are joined. A1 spans 10 to 20 and gives 9 to 21,
// A2 gives 45 to 55, and together they give 9 to 55; a margin on the joined range would give other
// ends.
TEST_F(GraphRendering, AutomaticLimitsLeaveAMarginAroundTheValues) {
    const struct {
        const char* cells;
        bool dates;
        double min, max;
    } cases[] = {
        {"A1", false, 9, 21},     {"A2", false, 45, 55},   {"A1:A2", false, 9, 55},
        {"B1", false, -0.1, 0.1}, {"A1", true, 8.5, 21.5}, {"A2", true, 50 - 1.0 / 1440, 50 + 1.0 / 1440},
    };
    for (const auto& [cells, dates, min, max] : cases) {
        FZGRAPH& graph = Graph(Plot(cells));
        graph.numfmt.Set(NumFmt::DateTime, dates);
        // In the A1:A2 case this hides A2, yet the upper limit stays 55: a hidden line still
        // counts towards the limits.
        graph.lattr[1].Set(LineAttr::Hidden);
        const ValueLimits limits = GetFzGrfLimits(ActiveSheet(), graph);
        EXPECT_DOUBLE_EQ(limits.min, min) << cells;
        EXPECT_DOUBLE_EQ(limits.max, max) << cells;
    }
}

TEST_F(GraphRendering, EqualManualLimitsAreWidened) {
    Plot("A1");
    SetLimits(5, 5);
    EXPECT_DOUBLE_EQ(GetFzGrfLimits(ActiveSheet(), Graph()).max, 5.1);
    // At 1e17 neighbouring doubles are 16 apart, so adding 0.1 would change nothing. The widening
    // has to grow with the value, here by one part in 100000.
    SetLimits(1e17, 1e17);
    EXPECT_DOUBLE_EQ(GetFzGrfLimits(ActiveSheet(), Graph()).max, 1.00001e17);
}

TEST_F(GraphRendering, FlatGraphDrawsItsCurvesTicksAndTexts) {
    Plot("A1:A3");
    SetLimits(0, 50);
    ShowAllTexts(Graph());
    Graph().lattr[1].Set(LineAttr::Hidden);
    Graph().lattr[2] = LineAttr::Fill;
    const Drawing drawing = DrawingOf();
    // The match is exact, so it also proves what is absent: a hidden line has no legend entry in a
    // flat graph (no "A2"), and the upper limit 50 gets no label.
    EXPECT_THAT(drawing.Texts(), testing::UnorderedElementsAre("Title", "Value", "Grade", "0.0", "0.5", "1.0",
                                                               "0", "25", "A1", "A3"));

    // Three units to the value, sixty to the grade.
    const auto [left, top, right, base] = Layout().plot;
    ASSERT_THAT(drawing.LinesIn(kRed), SizeIs(2)) << "the curve, and its sample in the legend";
    // A1 is the triangle 10, 15, 20. At three units to the value its corners lie 30, 45 and 60 to
    // the right, with the peak 60 above the base.
    EXPECT_THAT(drawing.LinesIn(kRed)[0].points,
                IsSupersetOf({POINT{left + 30, base}, {left + 45, base - 60}, {left + 60, base}}));
    EXPECT_THAT(drawing.LinesIn(kGreen), IsEmpty());
    ASSERT_THAT(drawing.polygons, SizeIs(1));
    // The filled third line shows up as a polygon instead of a plain curve. Its peak is at value
    // 30, hence 90 to the right.
    EXPECT_THAT(drawing.polygons[0].points, Contains(POINT{left + 90, base - 60}));
}

TEST_F(GraphRendering, FrameOfAFlatGraphHoldsEveryText) {
    Plot("A1:B4");
    ShowAllTexts(Graph());
    // A long run of wide letters makes the title the text most likely to stick out, so the frame
    // has to grow with it.
    SetGraphText(Graph().hTitle, Graph().lTitle, std::string(63, 'W'));
    const GraphLayout layout = Layout();
    const WindowDC dc(hwndActive);
    SelectObject(dc, layout.fonts.title);
    for (const auto& [text, at, font] : DrawingOf().texts) {
        const SIZE size = GetTextExtent(dc, text);
        // "Grade" is written upwards, so its box rises from the starting point with width and
        // height exchanged: an extent of 40 by 12 gives {0, -40, 12, 0}.
        const RECT box = text == "Grade" ? RECT{0, -size.cx, size.cy, 0} : RECT{0, 0, size.cx, size.cy};
        // Joining a box to the frame leaves the frame unchanged exactly when the box already lies
        // inside it.
        EXPECT_EQ(UnionRect(layout.rGraph, OffsetRect(box, at.x, at.y)), layout.rGraph) << text;
    }

    // Clearing attr takes away the legend and the tick labels too, so with the three lengths at
    // zero nothing is left to write and the frame shrinks to the plot plus 3 on each side.
    Graph().attr = {};
    Graph().lTitle = Graph().lxLabel = Graph().lyLabel = 0;
    EXPECT_EQ(Layout().rGraph, InflateRect(Layout().plot, 3, 3));
    EXPECT_THAT(DrawingOf().texts, IsEmpty());
}

TEST_F(GraphRendering, TopGradeTickLiesAtGradeOneForAnyAxisLength) {
    Plot("A1");
    // An odd length shows the rounding: the top tick must sit at the full 19, and the one for 0.5
    // at 9, which is 9.5 cut down.
    Graph().yRange = 19;
    const RECT plot = Layout().plot;
    std::vector<POINT> ends;
    // The last point of a tick is its outer end, 6 to the left of the plot.
    for (const DrawnShape& line : DrawingOf().LinesIn(kBlack)) ends.push_back(line.points.back());
    EXPECT_THAT(ends,
                IsSupersetOf({POINT{plot.left - 6, plot.bottom - 19}, {plot.left - 6, plot.bottom - 9}}));
}

TEST_F(GraphRendering, LineWithoutACellDrawsNothingAndSetsNoLimit) {
    Plot("A1:A2");
    // Points the first line at a row that holds no cell. The lower limit then comes from A2 alone,
    // 45 instead of 9, and A2 keeps its green pen although the line before it draws nothing.
    Graph().hLines[0]->row = 700;
    EXPECT_DOUBLE_EQ(GetFzGrfLimits(ActiveSheet(), Graph()).min, 45);
    for (const bool threeD : {false, true}) {
        Graph().attr.Set(GraphAttr::ThreeD, threeD);
        EXPECT_THAT(DrawingOf().LinesIn(kRed), IsEmpty());
        EXPECT_THAT(DrawingOf().LinesIn(kGreen), Not(IsEmpty()));
    }
}

TEST_F(GraphRendering, ExtremeLimitsGiveABoundedPicture) {
    Plot("A1:A3");
    // The first two ranges lie between neighbouring doubles, so a tick step can be too small to
    // move the value. The third puts A1 thousands of plot widths off to the right, the fourth has
    // a width that overflows to infinity, and the last two are unordered and reversed.
    const ValueLimits cases[] = {{1, 1.0000000000000002}, {1e16, 1e16 + 2}, {0, 1e-3},
                                 {-1e308, 1e308},         {NAN, 1},         {9, 2}};
    for (const bool threeD : {false, true}) {
        Graph().attr.Set(GraphAttr::ThreeD, threeD);
        for (const auto [min, max] : cases) {
            SetLimits(min, max);
            const Drawing drawing = DrawingOf();
            EXPECT_LT(drawing.lines.size(), 150u) << min;
            EXPECT_LT(RectWidth(Object().rGraph), 300) << min;
            // Far-off points are held at 16000, which keeps them within the 16-bit coordinates of
            // a metafile.
            for (const DrawnShape& line : drawing.LinesIn(kRed))
                EXPECT_LE(std::abs(line.points[1].x), 16000) << min;
        }
    }
}

TEST_F(GraphRendering, DateAxisKeepsTheFormatOfItsFirstDrawing) {
    Plot("A1");
    Graph().numfmt = NumFmt::DateTime;
    SetLimits(34000, 34010);
    // Drawn for its side effect: the first drawing picks a date format for a ten-day range and
    // stores it in the graph. The second drawing spans about eleven years and must not pick again.
    DrawingOf();
    EXPECT_EQ(Graph().datfmt.Bits(), 8419);
    SetLimits(30000, 34010);
    DrawingOf();
    EXPECT_EQ(Graph().datfmt.Bits(), 8419);
}

TEST_F(GraphRendering, CopiedPictureKeepsItsProportionsAtAnySize) {
    Plot("A1");
    const auto extents = [] {
        const Bytes block = GraphToMFBlock(WindowDC(hwndActive), ActiveSheet(), 0);
        const METAFILEPICT picture = DecodeMetaFilePict(block).value();
        return SIZE{picture.xExt, picture.yExt};
    };
    // Without texts the frame is the plot plus 3 on each side, so 34 by 24 becomes 40 by 30, and
    // 23 units to the pixel give 920 by 690. Clearing attr drops the manual limits, so SetLimits
    // has to follow.
    Graph().attr = {};
    Graph().xRange = 34;
    Graph().yRange = 24;
    SetLimits(0, 34);
    EXPECT_EQ(extents(), (SIZE{920, 690}));
    Graph().xRange = 1994;
    Graph().yRange = 494;
    SetLimits(0, 1994);
    // A frame of 2000 by 500 would need 46000 units across, more than a signed 16-bit extent
    // holds. The width stops at 32767 and the height follows in proportion: a quarter of it,
    // rounded, is 8192.
    EXPECT_EQ(extents(), (SIZE{32767, 8192}));
}

TEST_F(GraphRendering, IndependentReaderDrawsACopiedGraph) {
    Plot("A1:A3");
    ShowAllTexts(Graph());
    Graph().attr.Set(GraphAttr::ThreeD);
    Graph().lattr[2].Set(LineAttr::Fill);
    SelectGraphic(0);
    Command(kCmdCopy);
    const Bytes block = GetClipboardData(CF_METAFILEPICT).value();
    ASSERT_TRUE(ReplaceFile(ProgramPath("graph.wmf"), DecodeMetaFilePict(block).value().bits));

    // The converter has to be installed, or this fails. It is given bare file names while the test
    // uses ProgramPath, so the working directory must be the program's own.
    ASSERT_EQ(std::system("wmf2svg -o graph.svg graph.wmf"), 0);
    const Bytes svg = ReadWholeFile(ProgramPath("graph.svg")).value();
    for (const char* part : {">Title<", ">Grade<", ">0.5<", ">A3<", "<polygon", "stroke:red", "fill:blue"})
        EXPECT_THAT(std::string(AsText(svg)), testing::HasSubstr(part));
}

TEST(Projection, TurnsTiltsAndShrinksWithDistance) {
    const struct {
        ViewAngles angles;
        Point3D point;
        POINT projected;
    } cases[] = {
        {{0, 30, 30, 20, true}, {100, 60, 40}, {33, 47}},
        {{0, 30, 30, 20, false}, {100, 60, 40}, {36, 52}},
        {{0, 30, 30, 150, false}, {100, 0, 40}, {333, -48}},  // behind the eye, and not mirrored
    };
    for (const auto& [angles, point, projected] : cases) {
        // Built anew for each case, so no angles carry over. Setup3D has to come before Render3D,
        // which reads the angles from the view.
        Projection view = Scale3D({{0, 0, 0}, {100, 60, 40}});
        Setup3D(view, angles);
        EXPECT_EQ(Render3D(view, point), projected) << angles.persp;
    }
}

// The rows at 90 and -90, where the box is seen edge on, are the ones that set frontSegs; 88 and
// 85 already fall back to the plain case. The 200 row covers an angle beyond a half turn.
TEST(Projection, ViewCaseFollowsTheRotation) {
    const struct {
        int gamma, persp;
        bool revOrder, revSegs, frontSegs, gradesRight;
    } cases[] = {
        {30, 20, false, false, false, false},  {135, 20, true, false, false, true},
        {-30, 20, false, true, false, true},   {-180, 20, true, true, false, false},
        {90, 20, true, false, true, true},     {-90, -20, false, true, true, true},
        {88, -20, false, false, false, false}, {85, 20, false, false, false, false},
        {200, 20, false, false, false, true},
    };
    for (const auto& [gamma, persp, revOrder, revSegs, frontSegs, gradesRight] : cases) {
        const ViewCase view = GetViewCase({.gamma = gamma, .persp = persp});
        EXPECT_EQ(std::tie(view.revOrder, view.revSegs, view.frontSegs, view.gradesRight),
                  std::tie(revOrder, revSegs, frontSegs, gradesRight))
            << gamma;
    }
}

TEST_F(GraphRendering, SlabsArePaintedFromFarToNear) {
    Plot("A1:A3");
    Graph().attr.Set(GraphAttr::ThreeD);
    const auto pens = [] {
        std::vector<COLORREF> order;
        for (const DrawnShape& line : DrawingOf().lines) order.push_back(line.pen);
        // Removes only neighbouring repeats, leaving one entry for each run of a colour. A pen
        // that comes back later stays in the list, which is how the floor drawn last is noticed.
        order.erase(std::unique(order.begin(), order.end()), order.end());
        return order;
    };
    EXPECT_THAT(pens(), ElementsAre(kBlack, kRed, kGreen, kBlue));
    Graph().gamma = 135;
    // Turning the box past a right angle puts the last line farthest away, so the painting order
    // reverses. Near slabs must come later, because they cover what lies behind them.
    EXPECT_THAT(pens(), ElementsAre(kBlack, kBlue, kGreen, kRed));
    Graph().beta = -20;
    EXPECT_THAT(pens(), ElementsAre(kBlack, kBlue, kGreen, kRed, kBlack))
        << "from below, the floor comes last";
}

TEST_F(GraphRendering, HiddenSlabKeepsItsPlaceAndItsLegendEntry) {
    Plot("A1:A3");
    Graph().attr.Set(GraphAttr::ThreeD | GraphAttr::Legend);
    Graph().sep[2] = 9;
    EXPECT_EQ(SlabDepth(Graph(), 2), 39);
    EXPECT_EQ(BoxDepth(Graph()), 54);

    const std::vector<POINT> before = DrawingOf().LinesIn(kBlue).at(0).points;
    Graph().lattr[0].Set(LineAttr::Hidden);
    // The blue line must not move when the first is hidden: a hidden slab still takes up its
    // depth. Unlike in a flat graph, its name also stays in the legend.
    EXPECT_EQ(DrawingOf().LinesIn(kBlue).at(0).points, before);
    EXPECT_THAT(DrawingOf().LinesIn(kRed), IsEmpty());
    EXPECT_THAT(DrawingOf().Texts(), Contains("A1"));
}

TEST_F(GraphRendering, GradeLabelStandsOutsideTheTickLabelsFromEverySide) {
    Plot("A1");
    Graph().attr.Set(GraphAttr::ThreeD);
    ShowAllTexts(Graph());
    for (const auto& [gamma, persp] : {std::pair{-20, -20}, {-20, 20}, {160, -20}, {160, 20}}) {
        Graph().gamma = gamma;
        Graph().persp = persp;
        const Drawing drawing = DrawingOf();
        const auto leftOf = [&](const char* text) {
            return std::ranges::find(drawing.texts, text, &DrawnText::text)->at.x;
        };
        // From these angles, outside means to the right, so the label must start at least one tick
        // label's width beyond the start of "0.5".
        EXPECT_GE(leftOf("Grade"), leftOf("0.5") + Layout().TickWd) << gamma << " " << persp;
    }
}

// Without perspective the grade axis stands upright on the page, whichever side of the box it is on.
TEST_F(GraphRendering, GradeLabelOfAParallelViewStandsUpright) {
    Plot("A1");
    Graph().attr.Set(GraphAttr::ThreeD);
    ShowAllTexts(Graph());
    Graph().persp = -20;
    for (const int gamma : {-150, -60, 30, 160}) {
        Graph().gamma = gamma;
        const Drawing drawing = DrawingOf();
        const auto label = std::ranges::find(drawing.texts, "Grade", &DrawnText::text);
        ASSERT_NE(label, drawing.texts.end()) << gamma;
        // Escapement counts tenths of a degree, so 900 is a quarter turn: text running straight
        // up.
        EXPECT_EQ(label->font.lfEscapement, 900) << gamma;
    }
}

TEST_F(GraphRendering, ViewFromBelowHasNoTexts) {
    Plot("A1");
    Graph().attr.Set(GraphAttr::ThreeD);
    ShowAllTexts(Graph());
    // Shows first that the same graph has texts when seen from above; otherwise the empty list
    // below would prove little.
    EXPECT_THAT(DrawingOf().Texts(), IsSupersetOf({"Title", "Value", "Grade", "A1", "0.5", "14"}));
    Graph().beta = -20;
    EXPECT_THAT(DrawingOf().texts, IsEmpty());
}

}  // namespace
