// Fuzzy arithmetic.
#pragma once

#include "fuzzy/fuznum.h"

// The vertex method: every pair of points is combined at the lower of its grades, and the outcome is
// compressed to as many points as the larger operand has. NoMemory when the pairs exceed kMaxPoints.
FuzStatus FuzAdd(const FuzNum* A, const FuzNum* B, FuzNum** pC);
FuzStatus FuzSub(const FuzNum* A, const FuzNum* B, FuzNum** pC);
FuzStatus FuzMul(const FuzNum* A, const FuzNum* B, FuzNum** pC);

// DivideByZero when A's support holds 0 and B's reaches below 0.
FuzStatus FuzPow(const FuzNum* A, const FuzNum* B, FuzNum** pC);

// Point by point. FuzInv gives DivideByZero, and FuzLog LogOfZero, for a support that holds 0.
FuzStatus FuzInv(const FuzNum* A, FuzNum** pC);
FuzStatus FuzNeg(const FuzNum* A, FuzNum** pC);
FuzStatus FuzExp(const FuzNum* A, FuzNum** pC);
FuzStatus FuzLog(const FuzNum* A, FuzNum** pC);

// Resamples to `Pts` points, at least 2, that are evenly spread over the indexes of A's points.
FuzStatus FuzCnv(const FuzNum* A, int Pts, FuzNum** pC);

// The part at or above grade `alpha`, or NoResult. It drops straight to 0 at its ends or, with `stretch`,
// has its grades from `alpha` to 1 spread over 0 to 1.
FuzStatus FuzPeak(const FuzNum* A, double alpha, FuzNum** pC, bool stretch);
