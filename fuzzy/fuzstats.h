// What can be read off a fuzzy number. A result that comes through a pointer is 0 after a failure.
#pragma once

#include <optional>

#include "fuzzy/fuznum.h"

// The plain number that stands for a fuzzy one: the mean, weighted by area, of the values that halve each
// segment's area. The first point's value when there is no area to speak of; 0 for an invalid number.
double Crisp(const FuzNum* A);

// The highest grade at a value; 0 outside the support and for an invalid number.
double MembVal(const FuzNum* A, double Val);

// 0 for an invalid number.
double HighestGrade(const FuzNum* A);

FuzStatus Centroid(const FuzNum* A, double* Rslt);

// As MembVal, but the grades of the end points hold beyond them.
FuzStatus GetAlpha(const FuzNum* A, double Val, double* Alpha);

struct AlphaList {
    double* values;  // ascending, null when there are none; the caller releases it with ChkFree
    int count;
};

// Every value at which the grade is `Alpha`. A point with that grade is listed for both of its segments.
FuzStatus AlphaValues(const FuzNum* A, double Alpha, AlphaList* Values);

// From the first to the last value at which the grade is `Alpha`; 0 when there is none.
FuzStatus FuzAlphaWidth(const FuzNum* A, double Alpha, double* Rslt);

// The area between two values, which default to the limits.
FuzStatus FuzArea(const FuzNum* A, std::optional<double> Val1, std::optional<double> Val2, double* Rslt);

// Scales the grades to an area of 1, beyond grade 1 if need be. DivideByZero when there is no area.
FuzStatus FuzNormalize(const FuzNum* A, FuzNum** pC);
