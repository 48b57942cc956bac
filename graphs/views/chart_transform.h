// Where values and grades lie in a chart or a graph, and the curves that are drawn by it.
#pragma once

#include <vector>

#include "fuzzy/fuznum.h"
#include "platform/types.h"

struct ChartTransform {
    int XRange, YRange;  // the size of the plot area
    double XMin, XMax, YMin, YMax;
    double XScale, YScale;
    double XOff;   // the x of value 0: a whole number, far beyond any integer type for a narrow range
    double dXOff;  // the same, not rounded
    int YOff;      // the top of the plot area
    int YText;     // the room above it for a caption
};

// Fits the values from XMin to XMax and the grades from 0 to 1 to a plot area of the chart's XRange and
// YRange, whose left edge is at `axisX`.
void ScaleChart(ChartTransform& chart, int axisX, double XMin, double XMax);

// Cuts toward zero, and holds the result within what a metafile can record. NaN gives 0.
int ToCoordinate(double position);

int ChartX(const ChartTransform& chart, double value);
int ChartY(const ChartTransform& chart, double grade);
POINT ChartPoint(const ChartTransform& chart, const MShipPt& point);

// The y of grade 0.
int BaseLine(const ChartTransform& chart);

// The base line under the first point, every point, and the base line under the last one.
std::vector<POINT> MShipOutline(const ChartTransform& chart, const FuzNum* A);

// A diamond around a point, where it leaves the current position.
void PointOut(HDC hDC, int XCoord, int YCoord, int size);

// The membership function as a line, with a diamond on each point for `ShowPts`.
void TraceMShip(HDC hDC, const ChartTransform& chart, const FuzNum* A, bool ShowPts);

// The line, and the area under it, of a graph. Both draw nothing for fewer than kMinCurvePoints.
constexpr int kMinCurvePoints = 3;
void LineMShip(HDC hDC, const ChartTransform& chart, const FuzNum* A, bool ShowPts);
void FillMShip(HDC hDC, const ChartTransform& chart, const FuzNum* A);
