// The three values from which a crisp number is made fuzzy.
#pragma once

#include "engine/attr.h"
#include "engine/prefs.h"
#include "fuzzy/fuznum.h"

struct FuzzyLimits {
    double Min, Best, Max;
};

// A value with the default spreads for a number or, when its format is that of a date, for a date.
FuzzyLimits DefaultLimits(double value, const NMATTR& format, const QKPREF& prefs);

// Puts a shape over the limits into *number, which may be null. Only the asymmetric triangle peaks at `Best`.
// False when the limits do not suit the shape, or memory is short.
bool BuildFuzzy(FuzNum** number, const FuzzyLimits& limits, FuzzyShape shape);
