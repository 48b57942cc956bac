/*
 * Converts between logical units and device pixels. A point has the window origin taken away, is
 * multiplied by viewport extent over window extent, and has the viewport origin added; ToLogical
 * goes the other way. Neither extent may contain a zero, since both end up as divisors.
 */
#include "platform/qt/gdi/mapping.h"

#include <cmath>

namespace platform {

int ToCoordinate(double value) {
    // 2 to the power 27, a sixteenth of the range of a 32-bit int, which leaves room to add
    // several coordinates.
    constexpr double kLimit = 1 << 27;
    // Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2.
    return static_cast<int>(std::floor(std::clamp(value, -kLimit, kLimit) + 0.5));
}

QPointF Mapping::Scale() const {
    const double x = static_cast<double>(viewportExt.cx) / windowExt.cx;
    const double y = static_cast<double>(viewportExt.cy) / windowExt.cy;
    if (mode != MM_ISOTROPIC) return {x, y};
    // The smaller scale serves both axes, each with its own sign: 3 and -2 become 2 and -2.
    const double smaller = std::min(std::abs(x), std::abs(y));
    return {std::copysign(smaller, x), std::copysign(smaller, y)};
}

QTransform Mapping::Transform() const {
    const QPointF scale = Scale();
    return {scale.x(),
            0,
            0,
            scale.y(),
            viewportOrg.x - windowOrg.x * scale.x(),
            viewportOrg.y - windowOrg.y * scale.y()};
}

QPoint Mapping::ToDevice(POINT point) const {
    const QPointF scale = Scale();
    // Subtracts in floating point, so far-apart coordinates cannot overflow.
    return {ToCoordinate((static_cast<double>(point.x) - windowOrg.x) * scale.x() + viewportOrg.x),
            ToCoordinate((static_cast<double>(point.y) - windowOrg.y) * scale.y() + viewportOrg.y)};
}

QRect Mapping::ToDevice(const RECT& rect) const {
    const QPoint a = ToDevice(POINT{rect.left, rect.top}), b = ToDevice(POINT{rect.right, rect.bottom});
    // The size is the distance between the mapped corners, so neighbours still meet after
    // rounding. At scale 1.5, units 0 to 1 and 1 to 2 become pixels 0 to 2 and 2 to 3.
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y())};
}

RECT Mapping::ToLogical(const QRect& rect) const {
    const QPointF scale = Scale();
    const QRectF area = QRectF(rect).translated(-viewportOrg.x, -viewportOrg.y);
    const QRectF logical = QTransform::fromScale(1 / scale.x(), 1 / scale.y())
                               .mapRect(area)
                               .translated(windowOrg.x, windowOrg.y);
    // Rounds outwards: at scale 3, pixels 4 to 8 span 1.33 to 2.67 and give units 1 to 3.
    return {ToCoordinate(std::floor(logical.left())), ToCoordinate(std::floor(logical.top())),
            ToCoordinate(std::ceil(logical.right())), ToCoordinate(std::ceil(logical.bottom()))};
}

}  // namespace platform
