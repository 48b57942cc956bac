// Taking a graph's look, and giving it to another.
#include "graphs/gallery/graph_template.h"

#include "graphs/objects/fuzzy_graph.h"

namespace {

// The bit without a name has no effect, but documents carry it.
constexpr Flags<GraphAttr> kOwnAttr =
    GraphAttr::ManualLimits | GraphAttr::ValueTicks | GraphAttr::GradeTicks | GraphAttr::ValueLabels |
    GraphAttr::GradeLabels | GraphAttr::Legend | Flags<GraphAttr>::FromBits(0x0200);

// The line flags that belong to the look. The others stay with the graph that a template is
// applied to.
constexpr Flags<LineAttr> kLineLook =
    LineAttr::Outline | LineAttr::Fill | LineAttr::Points | LineAttr::Ribbon;

constexpr COLORREF FZGRAPH::*kColours[] = {&FZGRAPH::axisCol,   &FZGRAPH::titleCol, &FZGRAPH::labelCol,
                                           &FZGRAPH::legendCol, &FZGRAPH::bkgndCol, &FZGRAPH::wallCol,
                                           &FZGRAPH::floorCol};

// galGroup and galIndex travel with the look, so a graph remembers which template it was given.
constexpr int FZGRAPH::*kNumbers[] = {
    &FZGRAPH::alpha,    &FZGRAPH::beta,   &FZGRAPH::gamma,  &FZGRAPH::persp,  &FZGRAPH::galGroup,
    &FZGRAPH::galIndex, &FZGRAPH::xRange, &FZGRAPH::yRange, &FZGRAPH::zThick, &FZGRAPH::zSep};

void CopySlotLook(const FZGRAPH& from, FZGRAPH& to, int slot) {
    to.lineCol[slot] = from.lineCol[slot];
    to.fillCol[slot] = from.fillCol[slot];
    to.shdwCol[slot] = from.shdwCol[slot];
    to.penStyle[slot] = from.penStyle[slot];
    to.penWidth[slot] = from.penWidth[slot];
    to.brushStyle[slot] = from.brushStyle[slot];
    to.sbrushStyle[slot] = from.sbrushStyle[slot];
    to.thick[slot] = from.thick[slot];
    to.sep[slot] = from.sep[slot];
    // Takes the look flags from the template and keeps the rest: a line without Fill gains it if
    // the template's slot has it, while flags outside kLineLook do not change.
    to.lattr[slot] = (to.lattr[slot] & ~kLineLook) | (from.lattr[slot] & kLineLook);
}

}  // namespace

FZGRAPH* ExtractFzGTempl(const FZGRAPH* oldGraph, const SHEET* sheet) {
    FZGRAPH* theTempl = CopyFzGraph(oldGraph, true, sheet);
    // A template holds none of the flags that ApplyFzGTempl leaves to the graph.
    if (theTempl) theTempl->attr.Clear(kOwnAttr);
    return theTempl;
}

bool ApplyFzGTempl(FZGRAPH* theGraph, const FZGRAPH* theTempl) {
    if (!theGraph || !theTempl) return false;
    // kOwnAttr splits the flags between the two: Legend stays as the graph has it, while ThreeD
    // comes from the template.
    theGraph->attr = (theGraph->attr & kOwnAttr) | (theTempl->attr & ~kOwnAttr);
    for (const auto colour : kColours) theGraph->*colour = theTempl->*colour;
    for (const auto number : kNumbers) theGraph->*number = theTempl->*number;
    // Copies every slot, not only those with a line, so lines that are added later get the
    // template's look too.
    for (int slot = 0; slot < kMaxGraphLines; ++slot) CopySlotLook(*theTempl, *theGraph, slot);
    return true;
}
