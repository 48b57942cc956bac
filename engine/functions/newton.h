// Newton's method, as rate and irr use it.
#pragma once

#include <algorithm>
#include <cmath>

constexpr double kDefaultGuess = 0.1;

struct NewtonEnd {
    double rate;
    bool converged;
};

// `stepAt` gives the function's value over its derivative, or NaN where there is no step to take.
template <typename Step>
NewtonEnd IterateRate(double guess, Step stepAt) {
    constexpr double kLargestStep = 0.2;
    constexpr double kTolerance = 1e-5;
    constexpr int kMostSteps = 20;

    double rate = guess;
    for (int count = 1; count <= kMostSteps; ++count) {
        const double step = stepAt(rate);
        if (std::isnan(step)) return {NAN, false};
        rate -= std::clamp(step, -kLargestStep, kLargestStep);
        if (std::abs(step) < kTolerance) return {rate, count < kMostSteps};
    }
    return {rate, false};
}
