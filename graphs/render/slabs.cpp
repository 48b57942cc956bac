// The lines of a three-dimensional graph.
#include "graphs/render/slabs.h"

#include "fuzzy/controls/colctrl.h"
#include "graphs/objects/fuzzy_graph.h"
#include "graphs/render/view_case.h"

namespace {

// A membership function at one depth, projected: the base line under its first point, its points, and the
// base line under its last.
using Face = std::vector<POINT>;

// The outline is made in flat chart units and then set at one depth. Both faces of a slab come
// from the same number, so their points match index by index, as RibbonMShip requires.
Face ProjectFace(const GraphLayout& layout, const FuzNum* value, int depth) {
    Face face = MShipOutline(layout.chart, value);
    for (POINT& point : face) point = Render3D(layout.view, {point.x, point.y, depth});
    return face;
}

// Polyline does not close a shape, which is why the ribbon's quadrilaterals repeat their first
// point.
void DrawShape(HDC hDC, std::span<const POINT> outline, bool Fill, bool Border) {
    if (Fill) Polygon(hDC, outline);
    if (Border) Polyline(hDC, outline);
}

// Leaves its brush selected, so the ribbon's brush has to be selected again after a face.
void FaceMShip(HDC hDC, const Face& face, HBRUSH brush, Flags<LineAttr> style) {
    SelectObject(hDC, brush);
    DrawShape(hDC, face, style.Any(LineAttr::Fill), style.Any(LineAttr::Outline));
}

// Joins the two faces segment by segment, from the far end to the near one, so that nearer pieces
// cover farther ones. The feet at both ends are left out: with six points in a face the segments
// start at 1, 2 and 3, or at 3, 2 and 1 when reversed.
void RibbonMShip(HDC hDC, const Face& a, const Face& b, Flags<LineAttr> style, bool revSegs) {
    const size_t lastSegment = a.size() - 3;
    for (size_t count = 0; count < lastSegment; ++count) {
        const size_t e = revSegs ? lastSegment - count : count + 1;
        const POINT quadrilateral[] = {a[e], a[e + 1], b[e + 1], b[e], a[e]};
        DrawShape(hDC, quadrilateral, style.Any(LineAttr::Ribbon), style.Any(LineAttr::Outline));
    }
}

// Seen nearly edge-on, either face, both or neither may be turned to the viewer. One is, when its near end
// and the other face lie on the same side of its far end.
bool FacesViewer(const Face& face, const Face& other, bool revSegs) {
    // Only the feet on the base line are compared, starting with the far one. With the far foot at
    // x = 100 and the other face's at 110, a near foot at 120 means the face is turned to the
    // viewer, and one at 90 means it is not.
    const int start = (revSegs ? face.back() : face.front()).x;
    const int end = (revSegs ? face.front() : face.back()).x;
    const int otherStart = (revSegs ? other.back() : other.front()).x;
    return (end > start && start < otherStart) || (end < start && start > otherStart);
}

void Do3DLine(const GraphCanvas& canvas, int slot, const ViewCase& view) {
    const auto& [hDC, layout, graph, sheet] = canvas;
    const ScopedFuzNum value = LineValue(sheet, *graph.hLines[slot]);
    // A ribbon needs segments to join, and its unsigned count of them relies on a face with enough
    // points.
    if (!value || value->nPts < kMinCurvePoints) return;
    const int depth = SlabDepth(graph, slot);
    const Face first = ProjectFace(layout, value.Get(), depth);
    const Face second = ProjectFace(layout, value.Get(), depth + graph.thick[slot]);
    // The second face is the one at the greater depth, which is the far one only in reversed
    // order.
    const Face& farFace = view.revOrder ? second : first;
    const Face& nearFace = view.revOrder ? first : second;

    const Flags<LineAttr> style = graph.lattr[slot];
    const Owned pen(CreateLinePen(graph, slot));
    const Owned faceBrush(CreateStyleBrush(graph.brushStyle[slot], graph.fillCol[slot]));
    const Owned ribbonBrush(CreateStyleBrush(graph.sbrushStyle[slot], graph.shdwCol[slot]));
    // Declared after the pen and the brushes, so it is destroyed first and the context lets go of
    // them before they are deleted.
    const SavedDC saved(hDC);
    SelectObject(hDC, pen);

    // Normally the order is far face, ribbon, near face. Nearly edge-on, both faces go under the
    // ribbon, and those turned to the viewer are painted once more on top of it.
    FaceMShip(hDC, farFace, faceBrush, style);
    if (view.frontSegs) FaceMShip(hDC, nearFace, faceBrush, style);
    SelectObject(hDC, ribbonBrush);
    RibbonMShip(hDC, first, second, style, view.revSegs);
    if (view.frontSegs && FacesViewer(farFace, nearFace, view.revSegs))
        FaceMShip(hDC, farFace, faceBrush, style);
    if (!view.frontSegs || FacesViewer(nearFace, farFace, view.revSegs))
        FaceMShip(hDC, nearFace, faceBrush, style);
}

}  // namespace

// Slots follow each other in depth, so going through them one way or the other gives the order
// from far to near. Three lines are painted 2, 1, 0 when greater depths lie farther away.
void Do3DLines(const GraphCanvas& canvas) {
    const FZGRAPH& graph = canvas.graph;
    const ViewCase view = GetViewCase(graph);
    for (int count = 0; count < graph.nLines; ++count) {
        const int slot = view.revOrder ? graph.nLines - 1 - count : count;
        // A hidden line is only left unpainted. SlabDepth still counts it, so the others keep
        // their places.
        if (!graph.lattr[slot].Any(LineAttr::Hidden)) Do3DLine(canvas, slot, view);
    }
}
