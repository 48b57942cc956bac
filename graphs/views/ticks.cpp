// The step and the ticks of a numeric axis.
#include "graphs/views/ticks.h"

#include <cmath>
#include <iterator>

#include "platform/text.h"

namespace {

// Chooses a round step for an axis, lists its ticks and marks those that get a label.
// ValueAxisTicks sends numbers through TickSize and dates through DTTickSize, and both paths end
// in the same AxisTicks. TickSize and NumericAxis walk the ticks with the same TickValues, so the
// label index found by the one fits the list built by the other.
constexpr double kTicksWanted = 12;
constexpr int kNumericLabelInterval = 5;
constexpr int kMaxCalendarTicks = 32;

// Far from 0, adding the step may not move a tick at all.
constexpr size_t kMaxNumericTicks = 64;

std::vector<double> TickValues(const NumericTicks& ticks, double Max) {
    std::vector<double> values;
    // `Max` itself gets no tick: 0 to 10 has step 1 and ticks 0 to 9.
    for (double t = ticks.firstT; t < Max && values.size() < kMaxNumericTicks; t += ticks.tick) {
        values.push_back(t);
    }
    return values;
}

bool IsLabelled(size_t index, int firstL, int stepL) {
    // The cast keeps the difference signed. With `firstL` 3, index 0 gives -3, where an unsigned
    // subtraction would wrap.
    return (static_cast<int>(index) - firstL) % stepL == 0;
}

AxisTicks NumericAxis(double Min, double Max) {
    constexpr double kResidue = 1e-6;
    const NumericTicks ticks = TickSize(Min, Max);
    AxisTicks axis{};
    for (const double t : TickValues(ticks, Max)) {
        // Half a step caps the tolerance, so with a step of 1e-7 the tick at 1e-7 is not taken for
        // 0.
        const bool isZero = std::fabs(t) < std::fmin(kResidue, ticks.tick / 2);
        axis.ticks.push_back({t, isZero ? 0 : t, IsLabelled(axis.ticks.size(), ticks.firstL, ticks.stepL)});
    }
    return axis;
}

AxisTicks CalendarAxis(double Min, double Max) {
    const CalendarTicks ticks = DTTickSize(Min, Max, kMaxCalendarTicks);
    AxisTicks axis{.datfmt = ticks.datfmt, .timfmt = ticks.timfmt};
    for (const double t : ticks.tickList) {
        axis.ticks.push_back({t, t, IsLabelled(axis.ticks.size(), ticks.firstL, ticks.stepL)});
    }
    return axis;
}

}  // namespace

double ScaleTick(double range, double base, double sm, double md, double lg) {
    const double target = range / kTicksWanted;
    if (!(target > 0) || !std::isfinite(target)) return base;
    while (target < base / lg) base /= lg;
    while (target > base * lg) base *= lg;
    const double steps[] = {base / lg, base / md, base / sm, base, base * sm, base * md, base * lg};
    // Moves up while the target is at or past the midpoint to the next step. A range of 100 has
    // target 8.33, beyond 7.5, the middle of 5 and 10, so the step is 10.
    size_t i = 0;
    while (i + 1 < std::size(steps) && target >= (steps[i] + steps[i + 1]) / 2) ++i;
    return steps[i];
}

NumericTicks TickSize(double Min, double Max) {
    NumericTicks ticks{.tick = ScaleTick(Max - Min, 1, 2, 5, 10), .stepL = kNumericLabelInterval};
    // Rounds down to a multiple of the step, then moves up if that falls below `Min`: from 3 with
    // step 2, first 2, then 4.
    ticks.firstT = ticks.tick * std::floor(Min / ticks.tick);
    if (ticks.firstT < Min) ticks.firstT += ticks.tick;

    // The labels keep in step with the first of the roundest values.
    size_t shortest = std::string::npos;
    // From 0.7 to 2.9 the ticks are 0.8, 1, 1.2 and so on. "1" is the shortest text, at index 1,
    // so the labels fall on 1 and 2.
    for (int k = 0; const double t : TickValues(ticks, Max)) {
        if (const size_t length = Sprintf("%g", t).size(); length < shortest) {
            shortest = length;
            ticks.firstL = k % ticks.stepL;
        }
        ++k;
    }
    return ticks;
}

AxisTicks ValueAxisTicks(double Min, double Max, bool dates) {
    if (!std::isfinite(Max - Min)) return {};
    return dates ? CalendarAxis(Min, Max) : NumericAxis(Min, Max);
}
