// Moving, scaling and cutting a fuzzy number.
#pragma once

#include "fuzzy/fuznum.h"

// Moves A so that its crisp value is `center`.
FuzStatus FuzSetCenter(const FuzNum* A, double center, FuzNum** pC);

// Scales A about its crisp value to the magnitude of `width`. A number without width becomes a triangle.
FuzStatus FuzSetWidth(const FuzNum* A, double width, FuzNum** pC);

// Scales the grades so that the highest is `scale`, 0 to 1.
FuzStatus FuzSetScale(const FuzNum* A, double scale, FuzNum** pC);

// Caps the grades between the end points at `Alpha`, 0 to 1.
FuzStatus FuzClip(const FuzNum* A, double Alpha, FuzNum** pC);

// Takes `percent` off the width and moves that share of the way to `target`. A crisp number stays.
FuzStatus FuzToCrisp(const FuzNum* A, double target, double percent, FuzNum** pC);

// The part above or below 0; with `Safe` it keeps kFuzEpsilon away from 0. When there is no such part they
// deliver three points of grade 0 at the cut and give Empty.
FuzStatus FuzClipPos(const FuzNum* A, FuzNum** pC, bool Safe);
FuzStatus FuzClipNeg(const FuzNum* A, FuzNum** pC, bool Safe);

FuzStatus FuzAbs(const FuzNum* A, FuzNum** pC, bool Safe);
