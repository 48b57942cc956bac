// Arithmetic on pixel rectangles.
#pragma once

#include <algorithm>

#include "platform/types.h"

constexpr int RectWidth(const RECT& rect) {
    return rect.right - rect.left;
}

constexpr int RectHeight(const RECT& rect) {
    return rect.bottom - rect.top;
}

constexpr bool IsRectEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

constexpr bool PtInRect(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

[[nodiscard]] constexpr RECT OffsetRect(const RECT& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

[[nodiscard]] constexpr RECT InflateRect(const RECT& rect, int dx, int dy) {
    return {rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

// All zero when the two do not meet.
[[nodiscard]] constexpr RECT IntersectRect(const RECT& a, const RECT& b) {
    const RECT common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    return IsRectEmpty(common) ? RECT{} : common;
}

// An empty rectangle adds nothing.
[[nodiscard]] constexpr RECT UnionRect(const RECT& a, const RECT& b) {
    if (IsRectEmpty(a)) return IsRectEmpty(b) ? RECT{} : b;
    if (IsRectEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}
