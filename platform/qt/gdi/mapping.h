// From logical units to device pixels.
#pragma once

#include <QRect>
#include <QTransform>

#include "platform/dc.h"

namespace platform {

struct Mapping {
    int mode = MM_TEXT;
    POINT windowOrg{0, 0}, viewportOrg{0, 0};
    SIZE windowExt{1, 1}, viewportExt{1, 1};

    // Pixels for each unit; negative where an axis is turned round.
    QPointF Scale() const;
    QTransform Transform() const;

    QPoint ToDevice(POINT point) const;
    // The corners may come in any order.
    QRect ToDevice(const RECT& rect) const;
    // The smallest rectangle that covers those pixels.
    RECT ToLogical(const QRect& rect) const;
};

// The nearest whole number that is small enough for sums and scaling not to overflow.
int ToCoordinate(double value);

}  // namespace platform
