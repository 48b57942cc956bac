// The triangle that stands for a fuzzy number of any shape.
#pragma once

#include "fuzzy/fuznum.h"

// The effective peak: that of the triangle with A's limits and A's crisp value, held within those limits.
// 0 for an invalid number.
double FzToTriangle(const FuzNum* A);
