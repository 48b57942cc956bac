// The default spreads around a number or a date.
#include "graphs/views/fuzzy_limits.h"

#include <cmath>
#include <cstdint>

#include "engine/host.h"
#include "engine/text/serial_date.h"
#include "fuzzy/segment.h"

namespace {

// Works out a default minimum and maximum around a crisp value, and builds a fuzzy number from
// such limits. DefaultLimits chooses between number spreads and calendar steps, then puts the
// limits in order for the asymmetric triangle. BuildFuzzy sends that shape to PtsToFuz and the
// others to FzGallery.
constexpr double kZero = 1e-19;

// A share of nothing would leave 0 crisp.
constexpr double kSpreadOfZero = 0.25;

// A relative amount is a percentage of the magnitude: 10 on -200 gives 20, so the limits become
// -220 and -180.
double NumberSpread(double value, SpreadType type, double amount) {
    if (type == SpreadType::Absolute) return amount;
    return value == 0 ? kSpreadOfZero : std::fabs(value) * amount / 100;
}

int* DateField(BD_TIME& time, DateUnit unit) {
    switch (unit) {
        case DateUnit::Second: return &time.sc;
        case DateUnit::Minute: return &time.mn;
        case DateUnit::Hour: return &time.hr;
        case DateUnit::Day: return &time.dm;
        case DateUnit::Month: return &time.mo;
        case DateUnit::Year: return &time.yr;
    }
    return nullptr;
}

// Composing a date adds half a second, so one that does not move is not composed.
double MovedDate(double serial, DateUnit unit, double amount) {
    BD_TIME time = *SerialToBDTime(serial);
    int* field = DateField(time, unit);
    // The cast drops fractions, so an amount of 0.9 is 0 units and the date stays put.
    const int units = static_cast<int>(HoldWithin(amount, -INT16_MAX, INT16_MAX));
    if (!field || units == 0) return serial;
    *field += units;
    return BDToSerialTime(time).value;
}

FuzzyLimits SpreadLimits(double value, bool isDate, const QKPREF& prefs) {
    if (isDate) {
        // The low amount is negated, so a positive preference moves the date back.
        return {MovedDate(value, prefs.dt_unit_lo, -prefs.dt_lo), value,
                MovedDate(value, prefs.dt_unit_hi, prefs.dt_hi)};
    }
    return {value - NumberSpread(value, prefs.sn_type_lo, prefs.sn_lo), value,
            value + NumberSpread(value, prefs.sn_type_hi, prefs.sn_hi)};
}

}  // namespace

FuzzyLimits DefaultLimits(double value, const NMATTR& format, const QKPREF& prefs) {
    if (std::fabs(value) <= kZero) value = 0;
    // Zero in a date format takes the number spreads.
    const bool isDate = format.numfmt.Any(NumFmt::DateTime) && value != 0 && IsValidSerial(value);
    const FuzzyLimits limits = SpreadLimits(value, isDate, prefs);
    // With an absolute low spread of -2, a value of 10 gets a minimum of 12. The asymmetric
    // triangle pulls it back to 10; other shapes keep it.
    if (prefs.fz_shape != FuzzyShape::AsymmetricTriangle) return limits;

    // A spread may be negative.
    return {std::fmin(limits.Min, value), value, std::fmax(limits.Max, value)};
}

bool BuildFuzzy(FuzNum** number, const FuzzyLimits& limits, FuzzyShape shape) {
    if (shape != FuzzyShape::AsymmetricTriangle) return FzGallery(number, limits.Min, limits.Max, shape);
    // Each point is a value and its grade, rising from 0 to 1 at `Best`.
    const ValueGrade points[] = {{limits.Min, 0}, {limits.Best, 1}, {limits.Max, 0}};
    return std::isfinite(limits.Min) && std::isfinite(limits.Max) && !Failed(PtsToFuz(points, number));
}
