// From values and grades to coordinates, and the curves of a membership function.
#include "graphs/views/chart_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"

namespace {

// Maps values and grades to drawing coordinates and draws membership curves with them. ScaleChart
// must run first, because the mapping functions read the scales and offsets it stores. ChartX and
// ChartY hold each position within the limit below before it becomes an int, so a number far
// outside the chart still yields drawable points. One outline serves both the line and the filled
// area.
constexpr double kLargestCoordinate = 16000;
constexpr int kPointMarkSize = 2;

}  // namespace

void ScaleChart(ChartTransform& chart, int axisX, double XMin, double XMax) {
    chart.XMin = XMin;
    chart.XMax = XMax;
    chart.YMin = 0;
    chart.YMax = 1;
    // XMin and XMax must differ, as the scale divides by their distance. With axisX 40, XRange 250
    // and values from 10 to 20, XScale is 25 and XOff is 40 - 250 = -210, so value 20 lands at
    // -210 + 500 = 290, the right edge.
    chart.XScale = chart.XRange / (XMax - XMin);
    chart.YScale = chart.YRange / (chart.YMax - chart.YMin);
    chart.dXOff = axisX - chart.XScale * XMin;
    chart.XOff = axisX - std::trunc(chart.XScale * XMin);
}

int ToCoordinate(double position) {
    // std::clamp passes NaN through, and converting that to int is undefined, so it is caught
    // first.
    if (std::isnan(position)) return 0;
    return static_cast<int>(std::clamp(position, -kLargestCoordinate, kLargestCoordinate));
}

int ChartX(const ChartTransform& chart, double value) {
    return ToCoordinate(chart.XOff + std::trunc(chart.XScale * value));
}

int ChartY(const ChartTransform& chart, double grade) {
    return ToCoordinate(BaseLine(chart) - std::trunc(chart.YScale * grade));
}

POINT ChartPoint(const ChartTransform& chart, const MShipPt& point) {
    return {ChartX(chart, point.Value), ChartY(chart, point.MShip)};
}

int BaseLine(const ChartTransform& chart) {
    return chart.YOff + chart.YRange;
}

std::vector<POINT> MShipOutline(const ChartTransform& chart, const FuzNum* A) {
    if (!IsValidFuzNum(A)) return {};
    std::vector<POINT> outline{{ChartX(chart, A->MV[0].Value), BaseLine(chart)}};
    for (const MShipPt& point : PointsOf(A)) outline.push_back(ChartPoint(chart, point));
    outline.push_back({outline.back().x, BaseLine(chart)});
    return outline;
}

void PointOut(HDC hDC, int XCoord, int YCoord, int size) {
    MoveTo(hDC, XCoord + size, YCoord);
    LineTo(hDC, XCoord, YCoord + size);
    LineTo(hDC, XCoord - size, YCoord);
    LineTo(hDC, XCoord, YCoord - size);
    LineTo(hDC, XCoord + size, YCoord);
    MoveTo(hDC, XCoord, YCoord);
}

void TraceMShip(HDC hDC, const ChartTransform& chart, const FuzNum* A, bool ShowPts) {
    if (!IsValidFuzNum(A)) return;
    Polyline(hDC, MShipOutline(chart, A));
    if (!ShowPts) return;
    for (const MShipPt& point : PointsOf(A)) {
        const auto [x, y] = ChartPoint(chart, point);
        PointOut(hDC, x, y, kPointMarkSize);
    }
}

void LineMShip(HDC hDC, const ChartTransform& chart, const FuzNum* A, bool ShowPts) {
    if (A && A->nPts >= kMinCurvePoints) TraceMShip(hDC, chart, A, ShowPts);
}

void FillMShip(HDC hDC, const ChartTransform& chart, const FuzNum* A) {
    if (A && A->nPts >= kMinCurvePoints) Polygon(hDC, MShipOutline(chart, A));
}
