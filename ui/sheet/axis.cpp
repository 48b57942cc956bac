/*
 * Converts between indexes and pixels by walking from the first one shown, each taking its size
 * plus one pixel of grid line.
 */
#include "ui/sheet/axis.h"

int Axis::Start(int index) const {
    int pixel = Origin();
    for (int i = First(); i < index; ++i) pixel += Size(i) + 1;
    for (int i = First(); i > index; --i) pixel -= Size(i - 1) + 1;
    return pixel;
}

std::optional<int> Axis::IndexAt(int pixel) const {
    int index = First(), start = Origin();
    // The line just before the origin counts as the first one shown.
    if (pixel < start - 1) {
        while (pixel < start && index > 0) start -= Size(--index) + 1;
        return pixel >= start ? std::optional(index) : std::nullopt;
    }
    for (; index <= Limit(); ++index) {
        start += Size(index) + 1;
        if (pixel < start) return index;
    }
    return std::nullopt;
}
