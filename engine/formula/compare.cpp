/*
 * Decides whether two numbers count as equal, greater or less under the tolerances and order rules
 * of a sheet's preferences. The equality tests share one measure of difference, which is absolute
 * or in percent. The order tests use either the crisp values or the end points of the fuzzy
 * numbers, as the chosen rule says.
 */
#include "engine/formula/compare.h"

#include <algorithm>
#include <cmath>

namespace {

// In the unit of the tolerances. There is no percentage of a mean of 0.
double Difference(double x, double y, const QKPREF& prefs) {
    // Halving before adding keeps the sum of two huge values from overflowing.
    const double mean = x / 2 + y / 2;
    const bool relative = prefs.eq_lim == Tolerance::Percent && std::fabs(mean) > kFuzEpsilon;
    // In percent, 105 against 95 has a mean of 100 and gives 10 * (100 / 100) = 10. The outer fabs
    // also takes care of a negative mean.
    return std::fabs(relative ? (x - y) * (100 / mean) : x - y);
}

bool Above(double x, double y, bool EqualOK) {
    return EqualOK ? x >= y : x > y;
}

// Relies on points in ascending order of value: the lowest of one number is set against the
// highest of the other. Neither span may be empty.
bool LiesAbove(std::span<const MShipPt> upper, std::span<const MShipPt> lower, bool EqualOK) {
    return Above(upper.front().Value, lower.back().Value, EqualOK);
}

}  // namespace

bool CrispEqual(double x, double y, const SHEET* sheet) {
    const QKPREF* prefs = sheet ? sheet->Prefs : nullptr;
    return prefs && Difference(x, y, *prefs) < prefs->v_eq;
}

bool FuzzyEqual(const FuzNum* Fz1, const FuzNum* Fz2, const SHEET* sheet) {
    const QKPREF* prefs = sheet ? sheet->Prefs : nullptr;
    if (!prefs || !Fz1 || !Fz2) return false;
    // Numbers with different counts of points are unequal, however alike their shapes.
    return std::ranges::equal(PointsOf(Fz1), PointsOf(Fz2), [prefs](const MShipPt& a, const MShipPt& b) {
        return Difference(a.Value, b.Value, *prefs) <= prefs->v_eq &&
               Difference(a.MShip, b.MShip, *prefs) <= prefs->m_eq;
    });
}

bool FuzzyGreater(const FuzNum* Fz1, double x, const FuzNum* Fz2, double y, const SHEET* sheet,
                  bool EqualOK) {
    const QKPREF* prefs = sheet ? sheet->Prefs : nullptr;
    if (!prefs) return false;
    if (prefs->gt_is == OrderRule::Centroids) return Above(x, y, EqualOK);

    const auto left = PointsOf(Fz1), right = PointsOf(Fz2);
    if (left.empty() || right.empty()) return false;
    // Compares the right ends. For 2 to 9 against 5 to 8, 9 > 8 makes the first greater, while the
    // rule Wholly would ask for 2 > 8.
    if (prefs->gt_is == OrderRule::Limits) return Above(left.back().Value, right.back().Value, EqualOK);
    return prefs->gt_is == OrderRule::Wholly && LiesAbove(left, right, EqualOK);
}

bool FuzzyLess(const FuzNum* Fz1, double x, const FuzNum* Fz2, double y, const SHEET* sheet, bool EqualOK) {
    const QKPREF* prefs = sheet ? sheet->Prefs : nullptr;
    if (!prefs) return false;
    if (prefs->lt_is == OrderRule::Centroids) return Above(y, x, EqualOK);

    const auto left = PointsOf(Fz1), right = PointsOf(Fz2);
    if (left.empty() || right.empty()) return false;
    // Compares the left ends, not the right ones as FuzzyGreater does. Under Limits, 2 to 9 is
    // thus both less (5 > 2) and greater (9 > 8) than 5 to 8.
    if (prefs->lt_is == OrderRule::Limits) return Above(right.front().Value, left.front().Value, EqualOK);
    return prefs->lt_is == OrderRule::Wholly && LiesAbove(right, left, EqualOK);
}
