// Fuzzy numbers as sets.
#pragma once

#include <optional>

#include "fuzzy/fuznum.h"
#include "fuzzy/segment.h"

// The pointwise maximum.
FuzStatus FuzUnion(const FuzNum* A, const FuzNum* B, FuzNum** pC);

// The pointwise minimum. When that is empty: three points of grade 0 that span both supports.
FuzStatus FuzIntersect(const FuzNum* A, const FuzNum* B, FuzNum** pC);

// Where the lines through two segments meet. None when they are parallel.
std::optional<MShipPt> CrossOver(const Segment& a, const Segment& b);
