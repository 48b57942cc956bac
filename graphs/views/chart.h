// The membership chart: one fuzzy number over a value axis and a grade axis.
#pragma once

#include <optional>
#include <string_view>

#include "engine/attr.h"
#include "graphs/views/chart_transform.h"

// In the logical units of the caller's context.
struct ChartRequest {
    HFONT font;
    NMATTR nAttr;          // of the value labels
    POINT corner{10, 10};  // of the chart's box
    bool ShowPts = true;
    double MinX = 0, MaxX = 0;  // both 0, or in the wrong order, for limits that suit the number
    int RangeX = 250, RangeY = 100;
    std::string_view Msg;  // a caption
};

struct Chart {
    ChartTransform transform;
    RECT box;
    bool scaled;  // false when the limits are beyond reckoning; only the axes were drawn then
};

// Draws with the context's pen; `A` may be null, for the axes alone. None, with nothing drawn, for a number
// without points, and for no number and no limits.
std::optional<Chart> NewFuzOut(HDC hDC, const FuzNum* A, const ChartRequest& request);
