// Writes the starting gallery:  make_gallery FILE
#include <cstdio>

#include "fuzzy/controls/colctrl.h"
#include "graphs/gallery/gallery_file.h"
#include "graphs/gallery/graph_template.h"
#include "graphs/objects/fuzzy_graph.h"
#include "graphs/objects/graph_defaults.h"
#include "platform/file.h"
#include "resources/graphs/starting_gallery.h"

namespace {

// In percent, for the shadow colour of filled lines.
constexpr int kRibbonBrightness = 75;

// Works in whole numbers and rounds down: 255 at 75 percent becomes 191. The percentage must not
// exceed 100, as a channel above 255 would not fit its byte.
COLORREF Shade(COLORREF colour, int percent) {
    return RGB(GetRValue(colour) * percent / 100, GetGValue(colour) * percent / 100,
               GetBValue(colour) * percent / 100);
}

void SetBackdrop(FZGRAPH& graph, const Backdrop& backdrop) {
    graph.bkgndCol = backdrop.paper;
    graph.axisCol = graph.labelCol = graph.legendCol = backdrop.ink;
    graph.titleCol = backdrop.title;
    graph.wallCol = backdrop.wall;
    graph.floorCol = backdrop.floor;
}

void SetView(FZGRAPH& graph, const StartingView& view) {
    graph.attr.Set(GraphAttr::ThreeD);
    graph.gamma = view.rotation;
    graph.beta = -view.tilt;
    graph.persp = view.perspective;
    graph.zThick = view.thickness;
    graph.zSep = view.separation;
    // Called before the slots are set, so whatever SetSlot writes afterwards takes precedence over
    // these defaults.
    SetDefaultLineStyles(graph);
}

void SetSlot(FZGRAPH& graph, const StartingTemplate& look, int slot) {
    graph.lineCol[slot] = Shade(look.colours[slot], look.outlineBrightness);
    graph.fillCol[slot] = look.colours[slot];
    // Without a fill the shadow keeps the full colour, as 100 percent changes nothing.
    graph.shdwCol[slot] = Shade(look.colours[slot], look.filled ? kRibbonBrightness : 100);
    graph.penStyle[slot] = look.dashed ? kDashes[slot] : PS_SOLID;
    graph.penWidth[slot] = look.penWidth;
    graph.brushStyle[slot] = look.hatched ? kHatches[slot] : kFillSolid;
    graph.lattr[slot].Set(LineAttr::Points, look.points);
    graph.lattr[slot].Set(LineAttr::Fill, look.filled);
    graph.lattr[slot].Set(LineAttr::Ribbon, look.ribbons);
}

bool AddSampleLines(FZGRAPH& graph) {
    for (const auto& [low, rise, fall, high] : kSampleValues) {
        // Each sample is a trapezoid: the grade rises from 0 at low to 1 at rise, stays there
        // until fall, and is back at 0 at high. The lines belong to no cell, hence kNoCell.
        const ValueGrade points[] = {{low, 0}, {rise, 1}, {fall, 1}, {high, 0}};
        if (!AddGraphLine(graph, kNoCell, "") || Failed(PtsToFuz(points, &GraphLines(graph).back()->FzVal)))
            return false;
    }
    return true;
}

// Sets up a graph on the stack and takes a template from it, which then gets the sample lines. The
// caller owns the result. If the samples cannot be added, the template is released, and AddGroup
// recognises the failure by a null result.
FZGRAPH* MakeTemplate(const StartingTemplate& look, TemplateId id) {
    FZGRAPH graph = DefaultFzGraph();
    graph.galGroup = id.group;
    graph.galIndex = id.index;
    graph.xRange = look.axes.cx;
    graph.yRange = look.axes.cy;
    SetBackdrop(graph, look.backdrop);
    if (look.view) SetView(graph, *look.view);
    for (int slot = 0; slot < kMaxGraphLines; ++slot) SetSlot(graph, look, slot);

    FZGRAPH* theTempl = ExtractFzGTempl(&graph, nullptr);
    return theTempl && AddSampleLines(*theTempl) ? theTempl : KillFzGraph(theTempl);
}

bool AddGroup(Gallery& gallery, const StartingGroup& source) {
    GALLERY_GROUP& group = gallery.GalGrp[gallery.nGalGrp++];
    group.name = source.name;
    for (const StartingTemplate& look : source.templates) {
        GallerySlot& slot = group.slots[group.nTempl++];
        // Both counters have already been advanced, so ids count from 1: the first template of the
        // first group is {1, 1}. The template goes straight into the gallery, which is cleared as
        // a whole if a later one fails.
        slot.Templ = MakeTemplate(look, {gallery.nGalGrp, group.nTempl});
        if (!slot.Templ) return false;
    }
    return true;
}

bool WriteStartingGallery(const NativePath& path) {
    Gallery gallery{};
    // Releases the templates on each way out, including after a group that was only partly built.
    // On success this happens after the file is written, and after a failed group the file is not
    // touched.
    const ScopeExit clear([&] { ClearGallery(gallery); });
    for (const StartingGroup& group : kStartingGroups) {
        if (!AddGroup(gallery, group)) return false;
    }
    return ReplaceFile(path, EncodeGallery(gallery));
}

}  // namespace

// Returns 0 only when the gallery was written. A wrong number of arguments and a failed write both
// give 1, with different messages.
int main(int argc, char** argv) {
    if (argc == 2 && WriteStartingGallery(argv[1])) return 0;
    std::fputs(argc == 2 ? "make_gallery: cannot write the gallery\n" : "usage: make_gallery FILE\n", stderr);
    return 1;
}
