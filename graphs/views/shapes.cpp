// The predefined shapes of a fuzzy number.
#include <cmath>
#include <vector>

#include "engine/host.h"

namespace {

// The grades of a shape's points, which are evenly spaced. Empty for a shape that the gallery lacks.
std::vector<double> ShapeGrades(FuzzyShape shape) {
    switch (shape) {
        case FuzzyShape::Triangle: return {0, 1, 0};
        case FuzzyShape::Trapezoid: return {0, 1, 1, 0};
        case FuzzyShape::Tent: return {0, 0.7071, 1, 0.7071, 0};
        case FuzzyShape::Spire: return {0, 0.25, 1, 0.25, 0};
        case FuzzyShape::DoubleHump: return {0, 1, 0.5, 1, 0};
        default: return {};
    }
}

}  // namespace

bool FzGallery(FuzNum** number, double low, double high, FuzzyShape shape) {
    const std::vector<double> grades = ShapeGrades(shape);
    if (grades.empty() || !(low < high) || !std::isfinite(high - low)) return false;
    if (shape == FuzzyShape::Triangle) return !Failed(Fuz3Pt(low, high, number));

    const double step = (high - low) / (grades.size() - 1);
    std::vector<MShipPt> points;
    for (double value = low; const double grade : grades) {
        points.push_back({grade, value});
        value = std::fmin(value + step, high);
    }
    points.back().Value = high;
    return !Failed(SetFuzPoints(points, number));
}
