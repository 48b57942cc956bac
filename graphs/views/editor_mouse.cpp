// Selecting, dragging and inserting points with the mouse.
#include <algorithm>
#include <cmath>

#include "engine/text/serial_date.h"
#include "graphs/views/editor_state.h"
#include "platform/input.h"

namespace {

// How far, in pixels, a click may miss a point or the curve.
constexpr int kReach = 3;

std::optional<int> PointNear(const Editor& editor, POINT at) {
    for (int i = 0; const POINT point : editor.xPtLst) {
        if (std::abs(at.x - point.x) <= kReach && std::abs(at.y - point.y) <= kReach) return i;
        ++i;
    }
    return std::nullopt;
}

// A segment that is all but vertical is found from either side.
bool SpansColumn(POINT from, POINT to, int x) {
    const int slack = std::abs(to.x - from.x) < kReach ? kReach : 0;
    return from.x - slack < x && x < to.x + slack;
}

// The distance is measured across a steep segment, and up or down from a flat one.
bool IsNearSegment(POINT from, POINT to, POINT at) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const bool steep = std::abs(dx) < 2 || std::abs(dy) > std::abs(dx);
    if (steep && (at.y < std::min(from.y, to.y) || at.y > std::max(from.y, to.y))) return false;
    const int length = std::abs(steep ? dy : dx);
    return length > 0 && std::abs((at.x - from.x) * dy - (at.y - from.y) * dx) <= kReach * length;
}

std::optional<int> SegmentNear(const Editor& editor, POINT at) {
    const std::vector<POINT>& points = editor.xPtLst;
    const ChartTransform& chart = editor.chart.transform;
    if (at.y < chart.YOff - kReach || at.y > BaseLine(chart) + kReach) return std::nullopt;
    for (int k = 0; k + 1 < std::ssize(points); ++k) {
        if (SpansColumn(points[k], points[k + 1], at.x) && IsNearSegment(points[k], points[k + 1], at))
            return k;
    }
    return std::nullopt;
}

void StartDrag(Editor& editor, POINT at) {
    editor.fzTracking = true;
    editor.grip = at;
    SetCapture(editor.hFzAdj);
}

// A point stays between its neighbours, a date within the calendar, and an end point on the base line.
POINT HoldDraggedPoint(const Editor& editor, POINT at) {
    const int index = *editor.selNdx;
    const ChartTransform& chart = editor.chart.transform;
    if (index > 0) at.x = std::max(at.x, editor.xPtLst[index - 1].x + 1);
    if (index < editor.LastIndex()) at.x = std::min(at.x, editor.xPtLst[index + 1].x - 1);
    if (const double value = GetVal(editor, at.x);
        editor.nAttr.numfmt.Any(NumFmt::DateTime) && !IsValidSerial(value)) {
        at.x = ChartX(chart, std::clamp(value, 0.0, kLastSerial));
    }
    at.y = editor.IsEndPoint(index) ? BaseLine(chart) : std::clamp(at.y, chart.YOff, BaseLine(chart));
    return at;
}

}  // namespace

void OnEditorButtonDown(Editor& editor, POINT at, bool shift) {
    const std::optional<int> hit = PointNear(editor, at);
    if (!hit || editor.fzTracking) return;
    editor.selNdx = hit;
    Repaint(editor);
    if (!editor.Alterable) return;
    if (!shift) return StartDrag(editor, at);
    EditPoint(editor);
    Repaint(editor);
}

void OnEditorDoubleClick(Editor& editor, POINT at) {
    if (!editor.Alterable || editor.fzTracking) return;
    const std::optional<int> segment = SegmentNear(editor, at);
    if (!segment || !InsertPoint(editor, *segment, {GetMS(editor, at.y), GetVal(editor, at.x)})) return;
    Repaint(editor);
    StartDrag(editor, at);
}

void OnEditorDrag(Editor& editor, POINT at) {
    const bool moved = editor.band || at != editor.grip;
    if (editor.fzTracking && moved) MoveBand(editor, HoldDraggedPoint(editor, at));
}

void EndDrag(Editor& editor, bool drop) {
    if (!std::exchange(editor.fzTracking, false)) return;
    if (GetCapture() == editor.hFzAdj) ReleaseCapture();
    const std::optional<POINT> band = std::exchange(editor.band, std::nullopt);
    if (!band) return;
    if (drop) MovePoint(editor, DraggedPoint(editor, *band));
    Repaint(editor);
}
