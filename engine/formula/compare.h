// Comparing numbers by a sheet's preferences. Without a sheet or its preferences every comparison is false.
#pragma once

#include "engine/sheet.h"

// Within the tolerance on values; a difference that reaches it is too much.
bool CrispEqual(double x, double y, const SHEET* sheet);

// Point by point, within the tolerances on values and grades; a difference that reaches them passes.
bool FuzzyEqual(const FuzNum* Fz1, const FuzNum* Fz2, const SHEET* sheet);

// x and y are the crisp values. A rule that looks at limits is false when either number is missing.
bool FuzzyGreater(const FuzNum* Fz1, double x, const FuzNum* Fz2, double y, const SHEET* sheet, bool EqualOK);
bool FuzzyLess(const FuzNum* Fz1, double x, const FuzNum* Fz2, double y, const SHEET* sheet, bool EqualOK);
