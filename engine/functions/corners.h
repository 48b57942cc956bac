// How the time-value functions treat fuzzy arguments. Each is reduced to three values, the crisp formula is
// tried on every combination of them, and the outcomes span a triangle.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engine/functions/function_call.h"

// A rate or payment below this magnitude counts as 0.
constexpr double kRateEpsilon = 1e-10;

struct Corners {
    double low, peak, high;
    bool fuzzy;
};

enum Corner { kLowCorner, kPeakCorner, kHighCorner };

// The lower limit, the effective peak or the upper limit of a number operand.
double GetOpndLim(const OPND& operand, Corner corner);

Corners CornersOf(const OPND& operand);

// `absent` stands for an argument that is not given.
Corners CornersOf(const FunctionCall& call, size_t index, double absent = 0);

// True when the support holds `value` or, for a crisp number, all but equals it.
bool Reaches(const Corners& number, double value);

// The outcome at the peaks, and the extremes over all combinations. The peak is NaN when any outcome is not
// finite.
template <typename Formula, typename... Numbers>
Corners OverCorners(Formula formula, const Numbers&... numbers) {
    const double central = formula(numbers.peak...);
    Corners outcome{central, central, central, (numbers.fuzzy || ...)};
    const std::array<Corners, sizeof...(numbers)> inputs{numbers...};
    std::array<double, sizeof...(numbers)> values{numbers.peak...};

    const auto vary = [&](const auto& self, size_t index) -> void {
        if (index == inputs.size()) {
            const double result = std::apply(formula, values);
            if (!std::isfinite(result)) outcome.peak = NAN;
            outcome.low = std::min(outcome.low, result);
            outcome.high = std::max(outcome.high, result);
            return;
        }
        const Corners& input = inputs[index];
        for (const double value : {input.peak, input.low, input.high}) {
            values[index] = value;
            self(self, index + 1);
            if (!input.fuzzy) break;
        }
    };
    if (outcome.fuzzy) vary(vary, 0);
    return outcome;
}

// A triangle when any argument was fuzzy, else a number. `noMemory` is the code for a lack of memory.
EvalResult GiveCorners(FunctionCall& call, const Corners& outcome, EvalResult noMemory = EvalResult::Refused);
