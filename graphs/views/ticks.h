// The ticks of a value axis, for numbers and for dates.
#pragma once

#include <vector>

#include "engine/attr.h"

// A step of about a twelfth of `range`: `base` times a power of `lg`, or that times or divided by `sm` or
// `md`. Gives `base` for a range that is not positive and finite.
double ScaleTick(double range, double base, double sm, double md, double lg);

// Tick j is labelled when it is firstL plus a multiple of stepL.
struct NumericTicks {
    double tick;  // the step
    double firstT;
    int firstL, stepL;
};

NumericTicks TickSize(double Min, double Max);

struct CalendarTicks {
    std::vector<double> tickList;  // ascending day serials
    int firstL, stepL;
    Flags<DateFmt> datfmt;  // how the labels are best written
    Flags<TimeFmt> timfmt;
};

CalendarTicks DTTickSize(double Min, double Max, int maxTicks);

struct AxisTick {
    double value;
    double shown;  // what its label says: the value, or 0 when that is only a residue of rounding
    bool labelled;
};

struct AxisTicks {
    std::vector<AxisTick> ticks;
    Flags<DateFmt> datfmt;  // for dates: how the labels are best written
    Flags<TimeFmt> timfmt;
};

// Every tick of an axis by TickSize or, for `dates`, by DTTickSize. None when the range is not finite.
AxisTicks ValueAxisTicks(double Min, double Max, bool dates);
