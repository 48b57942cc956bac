// Turning the cloud of points that two operands give into a membership function.
#pragma once

#include "fuzzy/fuznum.h"

// Sorts the points from `lower` to `upper`, both included, by value. It is not stable, and the order in which
// it leaves equal values steers EVSort, so no other sort may take its place.
void MVSort(MShipPt* a, int lower, int upper);

// Splits three or more points about the middle one's value. Returns the last index of the lower part.
int MVPart(MShipPt* a, int lower, int upper);

// Orders the grades of each run of equal values so that the run leads from one neighbour to the other.
void EVSort(MShipPt* a, int pts);

// Compresses more than three sorted points to at most `npts` (or 3, if that is more). Returns the new count.
int MVCmpr(MShipPt* a, int pts, int npts);
