// The three groups of templates that come with the program. tools/make_gallery.cpp turns them into the
// gallery file.
#pragma once

#include <array>
#include <optional>

#include "platform/gdi_objects.h"

// One entry for each of a graph's eight slots.
using Palette = std::array<COLORREF, 8>;
using SlotStyles = std::array<int, 8>;

// All eight entries are written out because std::array sets those left out to zero, which is black
// as a COLORREF.
constexpr Palette AllIn(COLORREF colour) {
    return {colour, colour, colour, colour, colour, colour, colour, colour};
}

// Clearly apart, also for most colour-blind readers.
constexpr Palette kStrongColours{RGB(0, 114, 178), RGB(213, 94, 0),   RGB(0, 158, 115),  RGB(204, 121, 167),
                                 RGB(230, 159, 0), RGB(86, 180, 233), RGB(110, 60, 160), RGB(90, 90, 90)};
// Light fills, which the templates below pair with a darker outline.
constexpr Palette kPastelColours{RGB(166, 206, 240), RGB(253, 196, 150), RGB(170, 224, 180),
                                 RGB(240, 184, 216), RGB(250, 232, 150), RGB(170, 230, 230),
                                 RGB(206, 186, 236), RGB(212, 212, 212)};
// Used on kNightSky only, where its light colours stand out.
constexpr Palette kBrightColours{RGB(80, 220, 255),  RGB(255, 210, 60),  RGB(255, 110, 150),
                                 RGB(120, 240, 130), RGB(190, 150, 255), RGB(255, 150, 70),
                                 RGB(240, 240, 240), RGB(90, 150, 255)};
// The first four entries go from light to dark in wide steps; the next three fall between them and
// the last is lighter still. A graph with few lines thus gets tones that lie far apart.
constexpr Palette kBlueColours{RGB(198, 219, 239), RGB(107, 174, 214), RGB(33, 113, 181), RGB(8, 48, 107),
                               RGB(158, 202, 225), RGB(66, 146, 198),  RGB(8, 81, 156),   RGB(222, 235, 247)};
constexpr Palette kEarthColours{RGB(166, 72, 44),  RGB(214, 160, 60), RGB(100, 130, 70),  RGB(70, 110, 130),
                                RGB(120, 80, 100), RGB(226, 124, 80), RGB(160, 170, 100), RGB(100, 76, 56)};
// Ordered like the blues: 228, 170, 110, 50, then 200, 140 and 80 in between, and 250.
constexpr Palette kGreyColours{RGB(228, 228, 228), RGB(170, 170, 170), RGB(110, 110, 110),
                               RGB(50, 50, 50),    RGB(200, 200, 200), RGB(140, 140, 140),
                               RGB(80, 80, 80),    RGB(250, 250, 250)};
// With one colour for every slot, only dashes or hatches tell the lines apart.
constexpr Palette kBlackColours = AllIn(RGB(0, 0, 0));

// There are five pen styles for eight slots, so slot 5 looks like slot 0 again. CreatePen draws
// dashes only for pens up to one pixel wide, so a dashed template must keep its pen thin.
constexpr SlotStyles kDashes{PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_SOLID, PS_DASH, PS_DOT};
// The six hatches repeat from slot 6 on.
constexpr SlotStyles kHatches{HS_BDIAGONAL, HS_FDIAGONAL, HS_VERTICAL,  HS_HORIZONTAL,
                              HS_DIAGCROSS, HS_CROSS,     HS_BDIAGONAL, HS_FDIAGONAL};

// What lies behind the lines, and the colour of axes and texts.
struct Backdrop {
    // The backdrops below are filled by position, so a new order here would silently swap their
    // colours.
    COLORREF paper, ink, title, wall, floor;
};

constexpr Backdrop kWhitePaper{RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 128), RGB(246, 246, 246),
                               RGB(216, 216, 216)};
// Wall and floor have the paper's colour and do not stand out from it.
constexpr Backdrop kPlainPaper{RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255),
                               RGB(255, 255, 255)};
constexpr Backdrop kCreamPaper{RGB(253, 246, 227), RGB(76, 56, 40), RGB(130, 50, 30), RGB(246, 236, 208),
                               RGB(226, 210, 172)};
constexpr Backdrop kNightSky{RGB(20, 28, 48), RGB(214, 220, 232), RGB(255, 255, 255), RGB(32, 44, 72),
                             RGB(52, 66, 100)};

// The brightness of the outlines, in percent of the palette's colours.
constexpr int kBlackOutline = 0;
// Turns RGB(0, 114, 178) into about RGB(0, 63, 98).
constexpr int kDarkOutline = 55;

// A three-dimensional view, as the orientation dialog shows it.
struct StartingView {
    int rotation, tilt, perspective;  // a negative perspective gives right angles
    int thickness, separation;
};

// A template names only what differs from these defaults. Designated initializers must follow the
// order of the fields, so moving a field here can break the tables below.
struct StartingTemplate {
    Palette colours = kStrongColours;
    Backdrop backdrop = kWhitePaper;
    int outlineBrightness = 100;
    // GDI draws a pen of width 0 one pixel wide.
    int penWidth = 0;
    bool dashed = false;
    bool points = false;
    bool filled = false;
    bool hatched = false;
    bool ribbons = false;
    SIZE axes{190, 90};
    // Stays empty for lines and areas; each template in kThreeDTemplates sets it.
    std::optional<StartingView> view = {};
};

struct StartingGroup {
    const char* name;
    // If a group lists fewer than eight, the rest are filled with the default template and look
    // like the first of kLineTemplates.
    std::array<StartingTemplate, 8> templates;
};

// The empty entry is the plain default: strong colours on white with a thin pen.
constexpr StartingGroup kLineTemplates{
    "Lines",
    {{
        {},
        {.penWidth = 3},
        {.colours = kEarthColours, .points = true},
        {.colours = kBlackColours, .backdrop = kPlainPaper, .dashed = true},
        {.colours = kEarthColours, .backdrop = kCreamPaper, .penWidth = 3},
        {.colours = kBrightColours, .backdrop = kNightSky, .penWidth = 3},
        {.colours = kBrightColours, .backdrop = kNightSky, .points = true},
        {.colours = kEarthColours, .penWidth = 5, .axes = {340, 170}},
    }}};

// Plain fills mostly take a darkened outline, while hatched ones keep the palette's full colour
// for it.
constexpr StartingGroup kAreaTemplates{
    "Filled Areas",
    {{
        {.outlineBrightness = kDarkOutline, .filled = true},
        {.colours = kPastelColours, .outlineBrightness = kDarkOutline, .filled = true},
        {.penWidth = 2, .filled = true, .hatched = true},
        {.colours = kBlackColours, .backdrop = kPlainPaper, .filled = true, .hatched = true},
        {.colours = kEarthColours,
         .backdrop = kCreamPaper,
         .outlineBrightness = kDarkOutline,
         .filled = true},
        {.colours = kBrightColours, .backdrop = kNightSky, .filled = true, .hatched = true},
        {.colours = kBlueColours, .outlineBrightness = kDarkOutline, .filled = true},
        {.colours = kGreyColours,
         .backdrop = kPlainPaper,
         .outlineBrightness = kBlackOutline,
         .filled = true},
    }}};

// Shared look of the filled ribbons; only colours, backdrop and view vary.
constexpr StartingTemplate Slabs(Palette colours, Backdrop backdrop, StartingView view) {
    return {.colours = colours,
            .backdrop = backdrop,
            .outlineBrightness = 35,
            .filled = true,
            .ribbons = true,
            .view = view};
}

// A view lists rotation, tilt, perspective, thickness and separation. The fourth, {25, -30, -20,
// 12, 18}, has right angles because its perspective is negative.
constexpr StartingGroup kThreeDTemplates{
    "Three Dimensions",
    {{
        Slabs(kStrongColours, kWhitePaper, {30, -30, 20, 16, 14}),
        Slabs(kPastelColours, kWhitePaper, {-30, -30, 20, 16, 14}),
        {.outlineBrightness = kDarkOutline, .ribbons = true, .view = {{35, -30, 20, 22, 10}}},
        {.backdrop = kPlainPaper, .view = {{25, -30, -20, 12, 18}}},
        Slabs(kEarthColours, kCreamPaper, {45, -25, 60, 20, 16}),
        Slabs(kBrightColours, kNightSky, {30, -35, 40, 10, 20}),
        Slabs(kBlueColours, kWhitePaper, {20, -40, -20, 0, 28}),
        Slabs(kGreyColours, kPlainPaper, {30, -30, -20, 16, 14}),
    }}};

// The size is fixed, so a fourth group does not compile until it is raised.
constexpr std::array<StartingGroup, 3> kStartingGroups{kLineTemplates, kAreaTemplates, kThreeDTemplates};

// What every thumbnail plots: trapezoids, each by the values at its four corners.
constexpr std::array<double, 4> kSampleValues[] = {{0, 20, 20, 46}, {22, 42, 54, 72}, {56, 82, 82, 100}};
