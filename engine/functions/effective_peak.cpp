/*
 * Inverts the formula for a triangle's crisp value to find its peak, then clamps the answer to the
 * number's limits.
 */
#include "engine/functions/effective_peak.h"

#include <algorithm>
#include <numbers>

#include "fuzzy/fuzstats.h"

double FzToTriangle(const FuzNum* A) {
    if (!IsValidFuzNum(A)) return 0;
    using std::numbers::sqrt2;
    // Solves crisp = 0.293 * (low + high) + 0.414 * peak; limits 0 and 10 with crisp 5 give 5.
    const double peak = ((sqrt2 - 1) * (A->LimHigh + A->LimLow) - sqrt2 * Crisp(A)) / (sqrt2 - 2);
    return std::min(std::max(peak, A->LimLow), A->LimHigh);
}
