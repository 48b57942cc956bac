// The view of a three-dimensional box.
#include "graphs/render/projection.h"

#include <algorithm>
#include <cmath>

#include "graphs/views/chart_transform.h"

// Sets only the centre and the half side, and leaves the rotation and the eye at zero. Setup3D
// must follow before Render3D is used, since it scales the eye's distance by MaxDist.
Projection Scale3D(const Box3D& box) {
    const auto [first, last] = box;
    // The corners may come in either order, and PlotBox runs from the bottom up, so the
    // differences can be negative.
    const int longest =
        std::max({std::abs(last.x - first.x), std::abs(last.y - first.y), std::abs(last.z - first.z)});
    return {.xC = (first.x + last.x) / 2.0,
            .yC = (first.y + last.y) / 2.0,
            .zC = (first.z + last.z) / 2.0,
            .MaxDist = longest / 2.0};
}

void Setup3D(Projection& view, const ViewAngles& angles) {
    using std::cos, std::sin;
    const double a = angles.alpha / kDegreesPerRadian;
    const double b = angles.beta / kDegreesPerRadian;
    const double g = angles.gamma / kDegreesPerRadian;
    view.A = cos(a) * cos(b);
    view.B = sin(a) * cos(b);
    view.C = -sin(b);
    view.D = -sin(a) * cos(g) + cos(a) * sin(b) * sin(g);
    view.E = cos(a) * cos(g) + sin(a) * sin(b) * sin(g);
    view.F = cos(b) * sin(g);
    view.G = sin(a) * sin(g) + cos(a) * sin(b) * cos(g);
    view.H = -cos(a) * sin(g) + sin(a) * sin(b) * cos(g);
    view.I = cos(b) * cos(g);

    // The eye is five half sides away at strength 0, and two at strength 100.
    view.z0 = angles.no_persp ? 0 : ((100 - angles.persp) * 3 / 100.0 + 2) * view.MaxDist;
}

POINT Render3D(const Projection& view, Point3D point) {
    const double u = point.x - view.xC, v = point.y - view.yC, w = point.z - view.zC;
    const double px = view.B * v + view.E * u + view.H * w;
    const double py = view.A * v + view.D * u + view.G * w;
    const double nearness = view.C * v + view.F * u + view.I * w;

    // A point at or behind the eye would otherwise fly off, or be mirrored.
    constexpr double kLeastDivisor = 0.1;
    // What is nearer comes out larger: with z0 at 400, a nearness of 200 gives 0.5 and doubles the
    // distance from the centre. The least divisor caps the enlargement at ten times.
    const double k = view.z0 > 0 ? std::max(1 - nearness / view.z0, kLeastDivisor) : 1;
    return {ToCoordinate(px / k), ToCoordinate(py / k)};
}

// After a rotation any of the corners can be the outermost, so all eight are projected. The right
// and bottom edges are the corners' own coordinates, not one beyond them.
RECT ProjectedBounds(const Projection& view, const Box3D& box) {
    const POINT start = Render3D(view, box.first);
    RECT bounds{start.x, start.y, start.x, start.y};
    for (const int x : {box.first.x, box.last.x}) {
        for (const int y : {box.first.y, box.last.y}) {
            for (const int z : {box.first.z, box.last.z}) {
                const POINT corner = Render3D(view, {x, y, z});
                bounds = {std::min(bounds.left, corner.x), std::min(bounds.top, corner.y),
                          std::max(bounds.right, corner.x), std::max(bounds.bottom, corner.y)};
            }
        }
    }
    return bounds;
}
