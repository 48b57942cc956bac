// Every text of every kind of graph can be read: inside the picture, clear of the others, and upright or
// reading up its axis.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "graphs/gallery/gallery_groups.h"
#include "graphs/gallery/graph_template.h"
#include "graphs/host.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "tests/graphs/graph_test.h"

namespace {

struct Corner {
    double x, y;
};

// The four corners of a text as the platform draws it: from its top-left corner along its escapement.
std::array<Corner, 4> TextBox(const DrawnText& drawn, SIZE size) {
    const double angle = drawn.font.lfEscapement / 10.0 * std::numbers::pi / 180;
    const Corner along{std::cos(angle), -std::sin(angle)}, down{std::sin(angle), std::cos(angle)};
    const Corner at{double(drawn.at.x), double(drawn.at.y)};
    const double w = size.cx, h = size.cy;
    return {{{at.x, at.y},
             {at.x + w * along.x, at.y + w * along.y},
             {at.x + w * along.x + h * down.x, at.y + w * along.y + h * down.y},
             {at.x + h * down.x, at.y + h * down.y}}};
}

SIZE MeasureWithItsFont(const DrawnText& drawn) {
    const WindowDC dc(hwndActive);
    const Owned font(CreateFontIndirect(drawn.font));
    const Selected selected(dc, font);
    return GetTextExtent(dc, drawn.text);
}

// Two boxes overlap unless one of their edges separates them. Sharing a unit of rounding is no overlap.
bool Overlap(const std::array<Corner, 4>& a, const std::array<Corner, 4>& b) {
    constexpr double kRounding = 1.0;
    for (const auto* box : {&a, &b}) {
        for (int edge = 0; edge < 2; ++edge) {
            const Corner axis{(*box)[edge + 1].y - (*box)[edge].y, (*box)[edge].x - (*box)[edge + 1].x};
            const double length = std::hypot(axis.x, axis.y);
            if (length == 0) return false;
            const auto extent = [&](const std::array<Corner, 4>& corners) {
                double low = INFINITY, high = -INFINITY;
                for (const Corner corner : corners) {
                    const double along = (corner.x * axis.x + corner.y * axis.y) / length;
                    low = std::min(low, along);
                    high = std::max(high, along);
                }
                return std::pair(low, high);
            };
            const auto [lowA, highA] = extent(a);
            const auto [lowB, highB] = extent(b);
            if (highA - kRounding <= lowB || highB - kRounding <= lowA) return false;
        }
    }
    return true;
}

// A line crosses a box unless the line, or an edge of the box, separates them.
bool Crosses(Corner from, Corner to, const std::array<Corner, 4>& box) {
    constexpr double kRounding = 1.0;
    std::vector<Corner> axes{{to.y - from.y, from.x - to.x}};
    for (int edge = 0; edge < 2; ++edge)
        axes.push_back({box[edge + 1].y - box[edge].y, box[edge].x - box[edge + 1].x});
    for (const Corner axis : axes) {
        const double length = std::hypot(axis.x, axis.y);
        if (length == 0) continue;
        const auto along = [&](Corner corner) { return (corner.x * axis.x + corner.y * axis.y) / length; };
        double low = INFINITY, high = -INFINITY;
        for (const Corner corner : box) {
            low = std::min(low, along(corner));
            high = std::max(high, along(corner));
        }
        const double first = std::min(along(from), along(to)), last = std::max(along(from), along(to));
        if (high - kRounding <= first || last - kRounding <= low) return false;
    }
    return true;
}

bool Inside(const std::array<Corner, 4>& box, const RECT& frame) {
    constexpr double kRounding = 1.0;
    return std::ranges::all_of(box, [&](Corner corner) {
        return corner.x >= frame.left - kRounding && corner.x <= frame.right + kRounding &&
               corner.y >= frame.top - kRounding && corner.y <= frame.bottom + kRounding;
    });
}

constexpr std::string_view kGradeTitle = "Belief";

// Text turned past the vertical reads upside down. The grade axis' title reads up its axis instead.
bool Readable(const DrawnText& drawn) {
    return drawn.text == kGradeTitle || (drawn.font.lfEscapement > -900 && drawn.font.lfEscapement <= 900);
}

const DrawnText* FindText(const Drawing& drawing, std::string_view text) {
    const auto found = std::ranges::find(drawing.texts, text, &DrawnText::text);
    return found == drawing.texts.end() ? nullptr : &*found;
}

// Up the axis is from the label of grade 0 toward that of grade 1, which stand alike beside their ticks.
void ExpectToReadUpTheGradeAxis(const Drawing& drawing, const std::string& what) {
    constexpr double kLargestAngle = 10 * std::numbers::pi / 180;
    const DrawnText* title = FindText(drawing, kGradeTitle);
    const DrawnText *low = FindText(drawing, "0.0"), *high = FindText(drawing, "1.0");
    ASSERT_TRUE(title && low && high) << what << ": the grade axis lacks its title or a label";
    const double angle = title->font.lfEscapement / 10.0 * std::numbers::pi / 180;
    const Corner reading{std::cos(angle), -std::sin(angle)};
    EXPECT_LT(reading.y, 0) << what << ": " << kGradeTitle << " reads downward";
    const Corner axis{double(high->at.x - low->at.x), double(high->at.y - low->at.y)};
    EXPECT_GT((reading.x * axis.x + reading.y * axis.y) / std::hypot(axis.x, axis.y), std::cos(kLargestAngle))
        << what << ": " << kGradeTitle << " does not read up its axis";
}

void ExpectReadable(const Drawing& drawing, const std::string& what) {
    std::vector<std::array<Corner, 4>> boxes;
    for (const DrawnText& drawn : drawing.texts) {
        boxes.push_back(TextBox(drawn, MeasureWithItsFont(drawn)));
        EXPECT_TRUE(Inside(boxes.back(), drawing.frame)) << what << ": " << drawn.text << " is cut";
        EXPECT_TRUE(Readable(drawn)) << what << ": " << drawn.text << " is upside down";
    }
    ExpectToReadUpTheGradeAxis(drawing, what);
    for (size_t first = 0; first < boxes.size(); ++first) {
        for (size_t second = first + 1; second < boxes.size(); ++second) {
            EXPECT_FALSE(Overlap(boxes[first], boxes[second]))
                << what << ": " << drawing.texts[first].text << " runs into " << drawing.texts[second].text;
        }
    }
    for (const DrawnShape& line : drawing.lines) {
        for (size_t point = 1; point < line.points.size(); ++point) {
            const Corner from{double(line.points[point - 1].x), double(line.points[point - 1].y)},
                to{double(line.points[point].x), double(line.points[point].y)};
            for (size_t text = 0; text < boxes.size(); ++text) {
                EXPECT_FALSE(Crosses(from, to, boxes[text]))
                    << what << ": a line runs through " << drawing.texts[text].text;
            }
        }
    }
}

// The first line is named, as a cell with a defined name would be; the others keep their cells' addresses.
void ShowEveryText(FZGRAPH& graph, bool legend) {
    graph.attr.Set(GraphAttr::ValueTicks | GraphAttr::ValueLabels | GraphAttr::GradeTicks |
                   GraphAttr::GradeLabels);
    graph.attr.Set(GraphAttr::Legend, legend);
    graph.numfmt = NumFmt::DateTime;
    SetGraphText(graph.hTitle, graph.lTitle, "Project cost estimates by work package");
    SetGraphText(graph.xLabel, graph.lxLabel, "Start date");
    SetGraphText(graph.yLabel, graph.lyLabel, kGradeTitle);
    SetGraphText(graph.hLines[0]->hName, graph.hLines[0]->lName, "Design work");
}

// Each look: a template of the gallery, or none for a new graph in two and in three dimensions.
struct Look {
    const FZGRAPH* theTempl;
    bool threeD;
    std::string name;
};

std::vector<Look> EveryLook() {
    std::vector<Look> looks{{nullptr, false, "new flat graph"}, {nullptr, true, "new 3-D graph"}};
    const Gallery& gallery = ProgramGallery();
    for (int group = 0; group < gallery.nGalGrp; ++group) {
        for (int index = 0; index < kGallerySlots; ++index) {
            if (const FZGRAPH* theTempl = gallery.GalGrp[group].slots[index].Templ)
                looks.push_back({theTempl, false,
                                 "template " + std::to_string(group + 1) + "." + std::to_string(index + 1)});
        }
    }
    return looks;
}

// The size of the plot, and the thickness and separation of the slabs; 0 keeps the look's own.
struct Proportions {
    SIZE plot;
    int thick, sep;
};

void Resize(FZGRAPH& graph, const Proportions& proportions) {
    if (proportions.plot.cx) {
        graph.xRange = proportions.plot.cx;
        graph.yRange = proportions.plot.cy;
    }
    for (int slot = 0; proportions.thick && slot < graph.nLines; ++slot) {
        graph.thick[slot] = proportions.thick;
        graph.sep[slot] = proportions.sep;
    }
}

// What is plotted, and at what proportions. Each sample is a test of its own, which plots every look.
struct Sample {
    const char* name;
    const char* cells;
    Proportions resized;
};

void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.name;
}

// Fuzzy dates from 45000 to 45100.
class GraphTexts : public GraphTest, public testing::WithParamInterface<Sample> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GraphTest::SetUp());
        for (int row = 1; row <= 8; ++row) {
            const int low = 45000 + (row - 1) * 12;
            Enter("A" + std::to_string(row),
                  "=FzGallery(" + std::to_string(low) + "," + std::to_string(low + 16) + ",1)");
        }
        Settle();
    }
};

TEST_P(GraphTexts, EveryTextOfEveryLookCanBeRead) {
    const Sample& sample = GetParam();
    for (const Look& look : EveryLook()) {
        for (const bool legend : {true, false}) {
            const int gIndx = Plot(sample.cells);
            FZGRAPH& graph = Graph(gIndx);
            if (look.theTempl) ApplyFzGTempl(&graph, look.theTempl);
            graph.attr.Set(GraphAttr::ThreeD,
                           look.theTempl ? graph.attr.Any(GraphAttr::ThreeD) : look.threeD);
            Resize(graph, sample.resized);
            ShowEveryText(graph, legend);
            ExpectReadable(DrawingOf(gIndx),
                           look.name + " of " + sample.cells + (legend ? " with" : " without") +
                               " a legend at " + std::to_string(graph.xRange) + "x" +
                               std::to_string(graph.yRange) + " slabs " + std::to_string(graph.thick[0]) +
                               "+" + std::to_string(graph.sep[0]));
        }
    }
}

// The crowded ones stand their slabs much closer than a line of text.
const Sample kSamples[] = {
    {"OneLineAsItIs", "A1", {{0, 0}, 0, 0}},
    {"OneLineSmall", "A1", {{60, 30}, 0, 0}},
    {"OneLineLarge", "A1", {{400, 200}, 0, 0}},
    {"OneLineSmallAndCrowded", "A1", {{60, 30}, 4, 4}},
    {"EightLinesAsTheyAre", "A1:A8", {{0, 0}, 0, 0}},
    {"EightLinesSmall", "A1:A8", {{60, 30}, 0, 0}},
    {"EightLinesLarge", "A1:A8", {{400, 200}, 0, 0}},
    {"EightLinesSmallAndCrowded", "A1:A8", {{60, 30}, 4, 4}},
};

INSTANTIATE_TEST_SUITE_P(Samples, GraphTexts, testing::ValuesIn(kSamples));

}  // namespace
