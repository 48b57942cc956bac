// What the editor shows: the chart, the selected point, the rubber band and the readout.
#include <algorithm>

#include "engine/text/number_text.h"
#include "engine/text/serial_date.h"
#include "fuzzy/controls/fuzinit.h"
#include "graphs/views/editor_state.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

constexpr int kSelectionMarkSize = 4;

// The readout is a column right of the chart, as wide as this text.
constexpr const char* kWidestValue = "00:00:00 00/00/00";

std::vector<POINT> MShipPts(const Chart& chart, const FuzNum* A) {
    if (!chart.scaled) return {};
    std::vector<POINT> positions;
    for (const MShipPt& point : PointsOf(A)) positions.push_back(ChartPoint(chart.transform, point));
    return positions;
}

// Shows the selected point or, during a drag, the place where it would be dropped.
void ShowValMS(HDC hDC, const Editor& editor) {
    const int index = *editor.selNdx;
    const MShipPt point = editor.band ? DraggedPoint(editor, *editor.band) : editor.gFzAdj1->MV[index];
    const std::string rows[] = {Sprintf("Point %d of %d", index + 1, editor.gFzAdj1->nPts),
                                "",
                                "Value (X)",
                                FormatValue(point.Value, editor.nAttr),
                                "",
                                "Belief (Y)",
                                Sprintf("%.4g", point.MShip)};
    const Selected font(hDC, gFont);
    const auto [width, height] = GetTextExtent(hDC, kWidestValue);
    const RECT& box = editor.chart.box;
    RECT row{box.right, box.top + height, GetClientRect(editor.hFzAdj).right, box.top + 2 * height};
    for (const std::string& text : rows) {
        ExtTextOut(hDC, row.left + std::max(0, (width - GetTextExtent(hDC, text).cx) / 2), row.top, row,
                   text);
        row = OffsetRect(row, 0, height);
    }
}

// A second call takes it away.
void InvertBand(HDC hDC, const Editor& editor) {
    if (!editor.band) return;
    const int index = *editor.selNdx;
    std::vector<POINT> line;
    if (index > 0) line.push_back(editor.xPtLst[index - 1]);
    line.push_back(*editor.band);
    if (index < editor.LastIndex()) line.push_back(editor.xPtLst[index + 1]);
    const SavedDC saved(hDC);
    SetROP2(hDC, R2_NOT);

    // The readout is written over whatever lies in its column, which inverting would not restore.
    RECT area = GetClientRect(editor.hFzAdj);
    area.right = editor.chart.box.right;
    IntersectClipRect(hDC, area);
    Polyline(hDC, line);
}

}  // namespace

double GetVal(const Editor& editor, int x) {
    const ChartTransform& chart = editor.chart.transform;
    return (x - chart.dXOff) / chart.XScale;
}

double GetMS(const Editor& editor, int y) {
    const ChartTransform& chart = editor.chart.transform;
    return std::clamp((BaseLine(chart) - y) / chart.YScale, 0.0, 1.0);
}

MShipPt DraggedPoint(const Editor& editor, POINT at) {
    // The pixel column of the first or last date reaches a little beyond it.
    const double value = GetVal(editor, at.x);
    const bool isDate = editor.nAttr.numfmt.Any(NumFmt::DateTime);
    return {GetMS(editor, at.y), isDate ? std::clamp(value, 0.0, kLastSerial) : value};
}

void DrawFzAdj(HDC hDC, Editor& editor) {
    editor.chart = NewFuzOut(hDC, editor.gFzAdj1, {.font = gFont, .nAttr = editor.nAttr}).value_or(Chart{});
    editor.xPtLst = MShipPts(editor.chart, editor.gFzAdj1);
    if (!editor.selNdx) return;
    if (editor.chart.scaled) {
        const POINT selected = editor.xPtLst[*editor.selNdx];
        PointOut(hDC, selected.x, selected.y, kSelectionMarkSize);
    }
    ShowValMS(hDC, editor);
    InvertBand(hDC, editor);
}

void Repaint(const Editor& editor) {
    InvalidateWindow(editor.hFzAdj, true);
    UpdateWindow(editor.hFzAdj);
}

void MoveBand(Editor& editor, POINT to) {
    const WindowDC hDC(editor.hFzAdj);
    InvertBand(hDC, editor);
    editor.band = to;
    InvertBand(hDC, editor);
    ShowValMS(hDC, editor);
}
