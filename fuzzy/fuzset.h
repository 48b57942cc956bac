// Fuzzy numbers as sets.
#pragma once

#include "fuzzy/fuznum.h"

// The pointwise maximum.
FuzStatus FuzUnion(const FuzNum* A, const FuzNum* B, FuzNum** pC);

// The pointwise minimum. When that is empty: three points of grade 0 that span both supports.
FuzStatus FuzIntersect(const FuzNum* A, const FuzNum* B, FuzNum** pC);

// Where the lines through segment `a` of A and segment `b` of B meet; segment k starts at point k.
// DivideByZero when they are parallel. A failure stores nothing.
FuzStatus CrossOver(const FuzNum* A, int a, const FuzNum* B, int b, double* value, double* mship);
