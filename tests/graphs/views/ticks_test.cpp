// The ticks of numeric and date axes, and the chart's transform.
#include "graphs/views/ticks.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/text/date_text.h"
#include "graphs/views/chart_transform.h"
#include "platform/text.h"

using testing::ElementsAre;

namespace {

std::string Labels(double low, double high, bool dates) {
    const AxisTicks axis = ValueAxisTicks(low, high, dates);
    std::string labels;
    for (const AxisTick& tick : axis.ticks) {
        // Unlabelled ticks are skipped, so the string shows which ticks carry text. Dates use the
        // formats chosen for the axis.
        if (!tick.labelled) continue;
        labels += labels.empty() ? "" : " ";
        labels += dates ? NumberToDateTime(tick.shown, axis.datfmt, axis.timfmt) : Sprintf("%g", tick.shown);
    }
    return labels;
}

TEST(Ticks, NumericLabelsKeepInStepWithTheShortestText) {
    // Labels count on from the first tick, 88, not from a multiple of ten.
    EXPECT_EQ(Labels(88, 112, false), "88 98 108");
    EXPECT_EQ(Labels(0.1, 2.3, false), "1 2");
    EXPECT_EQ(Labels(4.41e-7, 5.6e-7, false), "4.5e-07 5e-07 5.5e-07");
    EXPECT_EQ(Labels(-1.1, 1.1, false), "-1 0 1");
}

TEST(Ticks, CalendarLabelsFallOnWholeUnits) {
    // The offsets below are in days, so 70.0 / 86400 is 70 seconds.
    constexpr double k15January1995 = 34714;
    const struct {
        double from, to;
        const char* labels;
    } cases[] = {
        {-100, 700, "1995 1996"},
        {0, 100, "02/95 04/95"},
        {-1.3, 1.3, "01/14/95 01/15/95 01/16/95"},
        {0.4, 0.9, "10:00 14:00 18:00"},
        {0.5 - 70.0 / 86400, 0.5 + 70.0 / 86400, "11:59 12:00 12:01"},
        {0.5 - 40.0 / 86400, 0.5 + 40.0 / 86400, "11:59:30 12:00:00 12:00:30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Labels(k15January1995 + c.from, k15January1995 + c.to, true), c.labels);
}

TEST(Ticks, AWalkEndsWithTheCalendar) {
    EXPECT_EQ(Labels(0, 1000, true), "1900 1901 1902");
    EXPECT_EQ(DTTickSize(0, 1000, 32).tickList.size(), 17);
    // Day 70000 lies in 2091, but the labels stop where the calendar does. Ranges wholly outside
    // it give no ticks.
    EXPECT_EQ(Labels(64500, 70000, true), "2077 2078");
    EXPECT_THAT(DTTickSize(90000, 110000, 32).tickList, ElementsAre());
    EXPECT_THAT(DTTickSize(-20, -10, 32).tickList, ElementsAre());
}

TEST(Ticks, AnyRangeGivesABoundedList) {
    // With no usable range the step passed in, 3, comes back unchanged.
    for (const double range : {0.0, -1.0, double{NAN}, double{INFINITY}})
        EXPECT_EQ(ScaleTick(range, 3, 2, 5, 10), 3);
    // Doubles here are 16 apart, so small steps may not advance the value; a cap of 64 ends the
    // list.
    EXPECT_EQ(ValueAxisTicks(1e17, 1e17 + 16, false).ticks.size(), 64);
    EXPECT_TRUE(ValueAxisTicks(-1e308, 1e308, false).ticks.empty());
}

TEST(ChartTransform, HoldsOffsetsBeyondAnyInteger) {
    ChartTransform chart{.XRange = 250, .YRange = 100, .YOff = 20};
    // The range is 0.0016 days across 250 pixels, so its middle lies at 50 + 125 = 175. Value 0
    // would fall billions of pixels to the left, too far for a 32-bit integer, and is held at
    // -16000. Belief 0.5 gives 20 + 50 = 70.
    ScaleChart(chart, 50, 34714 - 0.0008, 34714 + 0.0008);
    EXPECT_NEAR(ChartX(chart, 34714), 175, 1);
    EXPECT_EQ(ChartX(chart, 0), -16000);
    EXPECT_EQ(ChartX(chart, NAN), 0);
    EXPECT_EQ(ChartY(chart, 0.5), 70);
}

}  // namespace
