// The ready-made shapes of a fuzzy number. Documents store these codes, and dialogs use them as control ids.
#pragma once

#include "platform/types.h"

enum class FuzzyShape : WORD {
    Triangle = 120,
    Trapezoid = 121,
    Tent = 122,
    Spire = 123,
    DoubleHump = 124,
    AsymmetricTriangle = 126,
};
