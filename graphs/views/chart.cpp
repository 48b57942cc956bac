// Drawing the membership chart.
#include "graphs/views/chart.h"

#include <cmath>
#include <numeric>

#include "engine/text/number_text.h"
#include "engine/text/serial_date.h"
#include "graphs/views/ticks.h"
#include "platform/gdi.h"
#include "platform/text.h"

namespace {

// From the corner of the box.
constexpr int kCaptionInset = 5;
constexpr int kPlotLeft = 40;
constexpr int kPlotTop = 10;
// What the box has beyond the plot in each direction: 40 on the left and 10 on the right, or 10
// above and 40 below for the value labels.
constexpr int kBoxMargins = 50;

// From an axis.
constexpr int kShortTick = 5;
constexpr int kLongTick = 10;
constexpr int kLabelDistance = 15;

struct Limits {
    double low, high;
};

// Half the span of a number without width, absolute near 0 and relative elsewhere.
constexpr double kLeastHalfSpan = 1e-5;

// A number from 20 to 40 gets 18 to 42, or 17 to 43 as dates. One without width gets only a token
// margin, which WithLeastSpan enlarges where the value's size calls for it.
Limits LimitsAround(const FuzNum* A, bool dates) {
    const double share = dates ? 0.15 : 0.10;
    const bool hasWidth = A->LimLow != A->LimHigh && A->nPts > 1;
    const double margin = hasWidth ? share * (A->LimHigh - A->LimLow) : kLeastHalfSpan;
    return {A->LimLow - margin, A->LimHigh + margin};
}

// Widens a range that is too narrow for its labels to differ.
Limits WithLeastSpan(Limits limits, bool dates) {
    const double middle = std::midpoint(limits.low, limits.high);
    const double span = limits.high - limits.low;
    const auto around = [](double value, double half) { return Limits{value - half, value + half}; };
    // Around 0 a relative span would mean dividing by almost nothing, so the least span is
    // absolute there.
    if (std::fabs(middle) <= kFuzEpsilon)
        return span < 2 * kLeastHalfSpan ? around(0, kLeastHalfSpan) : limits;
    // Dates closer than two minutes are spread to 70 seconds on either side of their middle.
    if (dates) return span < 2 * oneMinute ? around(middle, oneMinute + 10 * oneSecond) : limits;
    // Around 1000 a span below 0.02 counts as narrow and becomes 999.99 to 1000.01. The absolute
    // value lets a negative middle pass the same test.
    const bool narrow = std::fabs(span / middle) < 2 * kLeastHalfSpan;
    return narrow ? around(middle, std::fabs(middle) * kLeastHalfSpan) : limits;
}

void DrawLine(HDC hDC, POINT from, POINT to) {
    MoveTo(hDC, from.x, from.y);
    LineTo(hDC, to.x, to.y);
}

void DrawGradeAxis(HDC hDC, const ChartTransform& chart, int axisX) {
    constexpr int kSteps = 10;
    constexpr int kLabelInterval = 5;
    DrawLine(hDC, {axisX, chart.YOff}, {axisX, BaseLine(chart)});
    for (int i = 0; i <= kSteps; ++i) {
        // Dividing first keeps the ticks evenly spaced in whole units: a YRange of 200 puts them
        // 20 apart, with grade 1 at the top of the axis.
        const int y = BaseLine(chart) - i * (chart.YRange / kSteps);
        const bool labelled = i % kLabelInterval == 0;
        DrawLine(hDC, {axisX, y}, {axisX - (labelled ? kLongTick : kShortTick), y});
        if (!labelled) continue;
        const std::string label = Sprintf("%.1f", static_cast<double>(i) / kSteps);
        const SIZE extent = GetTextExtent(hDC, label);
        // The label ends at a fixed distance from the axis, whatever its width, and is centred on
        // its tick.
        TextOut(hDC, axisX - kLabelDistance - extent.cx, y - extent.cy / 2, label);
    }
}

// `format` is a copy, so the date and time formats that suit the ticks replace the requested ones
// for these labels only.
void DrawValueTicks(HDC hDC, const ChartTransform& chart, int axisX, NMATTR format) {
    const AxisTicks axis = ValueAxisTicks(chart.XMin, chart.XMax, format.numfmt.Any(NumFmt::DateTime));
    format.datfmt = axis.datfmt;
    format.timfmt = axis.timfmt;
    const int y = BaseLine(chart);
    for (const AxisTick& tick : axis.ticks) {
        // XMin falls on the axis itself: with XMin 18 and a scale of 10, the value 20 lies 20
        // units to its right.
        const int x = axisX + ToCoordinate((tick.value - chart.XMin) * chart.XScale);
        DrawLine(hDC, {x, y}, {x, y + (tick.labelled ? kLongTick : kShortTick)});
        if (!tick.labelled) continue;
        // The tick is placed by `value` but labelled with `shown`.
        const std::string label = FormatValue(tick.shown, format);
        TextOut(hDC, x - GetTextExtent(hDC, label).cx / 2, y + kLabelDistance, label);
    }
}

// The font must be selected.
Chart LayOut(HDC hDC, const ChartRequest& request, Limits limits) {
    const TEXTMETRIC metrics = GetTextMetrics(hDC);
    const int YText = request.Msg.empty() ? 0 : (metrics.tmHeight + metrics.tmExternalLeading) * 3 / 2;
    const auto [left, top] = request.corner;
    ChartTransform transform{
        .XRange = request.RangeX, .YRange = request.RangeY, .YOff = top + kPlotTop + YText, .YText = YText};
    ScaleChart(transform, left + kPlotLeft, limits.low, limits.high);
    // The box grows by the caption's room, as the plot moves down by it. Without a positive scale
    // and a finite offset the chart is marked as not scaled, and NewFuzOut then draws the axes but
    // no ticks or curve.
    return {transform,
            {left, top, left + request.RangeX + kBoxMargins, top + request.RangeY + kBoxMargins + YText},
            transform.XScale > 0 && std::isfinite(transform.XOff)};
}

}  // namespace

// Without a number it can still draw an empty chart, but only between given, rising limits. A
// refused request returns before the context is touched.
std::optional<Chart> NewFuzOut(HDC hDC, const FuzNum* A, const ChartRequest& request) {
    if (A ? !IsValidFuzNum(A) : !(request.MinX < request.MaxX)) return std::nullopt;
    const bool dates = request.nAttr.numfmt.Any(NumFmt::DateTime);
    // Both limits at 0, or in falling order, ask for automatic ones. The check above has already
    // refused such limits when there is no number, so LimitsAround never gets a null.
    const bool automatic = (request.MinX == 0 && request.MaxX == 0) || request.MaxX < request.MinX;
    const Limits limits = automatic ? LimitsAround(A, dates) : Limits{request.MinX, request.MaxX};

    const SavedDC saved(hDC);
    SetBkMode(hDC, TRANSPARENT);
    // Comes before LayOut, which measures the caption's room in the selected font.
    SelectObject(hDC, request.font);
    const Chart chart = LayOut(hDC, request, WithLeastSpan(limits, dates));
    const ChartTransform& transform = chart.transform;
    const int axisX = request.corner.x + kPlotLeft;

    TextOut(hDC, request.corner.x + kCaptionInset, request.corner.y + kCaptionInset, request.Msg);
    DrawGradeAxis(hDC, transform, axisX);
    DrawLine(hDC, {axisX, BaseLine(transform)}, {axisX + transform.XRange, BaseLine(transform)});
    if (chart.scaled) {
        DrawValueTicks(hDC, transform, axisX, request.nAttr);
        TraceMShip(hDC, transform, A, request.ShowPts);
    }
    return chart;
}
