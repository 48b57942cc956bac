// Writing fuzzy numbers down in tests, as lists of (value, grade).
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <ostream>
#include <vector>

#include "fuzzy/fuznum.h"

using Points = std::vector<ValueGrade>;

// GoogleTest calls this when it reports a mismatch. Seventeen significant digits tell any two
// different doubles apart, so a difference just above the tolerance still shows.
inline void PrintTo(const ValueGrade& point, std::ostream* out) {
    *out << std::setprecision(17) << "(" << point.value << ", " << point.grade << ")";
}

inline Points Triangle(double low, double peak, double high) {
    return {{low, 0}, {peak, 1}, {high, 0}};
}

// The three points share one value and differ in grade only: 42 becomes (42, 0), (42, 1), (42, 0).
inline Points CrispForm(double value) {
    return Triangle(value, value, value);
}

// Unchecked, as a file could have it.
inline ScopedFuzNum Number(const Points& points) {
    // MShipPt takes the grade first and the value second, the reverse of ValueGrade, so each pair
    // is turned round here.
    std::vector<MShipPt> stored;
    for (const auto& [value, grade] : points) stored.push_back({grade, value});
    ScopedFuzNum number;
    SetFuzPoints(stored, number.Place());
    return number;
}

// The list gets its full length before FuzToPts fills it.
inline Points Listed(const FuzNum* number) {
    Points points(PointsOf(number).size());
    FuzToPts(number, points);
    return points;
}

// The value's tolerance grows with an expected value above 1 and is absolute below that: at 1e-12,
// an expected 1e6 may be off by 1e-6. The grade's tolerance is absolute. A NaN on either side
// fails, since its comparisons are false.
MATCHER_P(PointNear, tolerance, "") {
    const auto& [actual, expected] = arg;
    return std::fabs(actual.value - expected.value) <= tolerance * std::max(1.0, std::fabs(expected.value)) &&
           std::fabs(actual.grade - expected.grade) <= tolerance;
}

// Pointwise also demands lists of equal length, so an additional or lost point fails.
inline auto PointsNear(const Points& expected, double tolerance = 1e-12) {
    return testing::Pointwise(PointNear(tolerance), expected);
}

using UnaryOperation = std::function<FuzStatus(const FuzNum*, FuzNum**)>;
using BinaryOperation = FuzStatus (*)(const FuzNum*, const FuzNum*, FuzNum**);

// The points are captured by copy and built into a new number at each call. That number lives only
// until the call returns, so a result must not refer to it.
inline UnaryOperation With(BinaryOperation operation, const Points& second) {
    return [=](const FuzNum* A, FuzNum** pC) { return operation(A, Number(second).Get(), pC); };
}

inline UnaryOperation With(FuzStatus (*operation)(const FuzNum*, double, FuzNum**), double argument) {
    return [=](const FuzNum* A, FuzNum** pC) { return operation(A, argument, pC); };
}

inline UnaryOperation With(FuzStatus (*operation)(const FuzNum*, FuzNum**, bool), bool safe) {
    return [=](const FuzNum* A, FuzNum** pC) { return operation(A, pC, safe); };
}

struct Example {
    const char* name;
    UnaryOperation operation;
    Points operand;
    Points result;  // empty for a failure
    FuzStatus status = FuzStatus::Ok;
};

// The result goes into the operand's own place, which a failure must leave alone.
inline void CheckExamples(const std::vector<Example>& examples, double tolerance = 1e-12) {
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        ScopedFuzNum number = Number(example.operand);
        EXPECT_EQ(example.operation(number.Get(), number.Place()), example.status);
        // After a failure the operand is compared exactly, with no tolerance, because nothing may
        // have written to it.
        if (Failed(example.status)) {
            EXPECT_EQ(Listed(number.Get()), example.operand);
        } else {
            EXPECT_THAT(Listed(number.Get()), PointsNear(example.result, tolerance));
        }
    }
}
