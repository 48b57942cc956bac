// Sorting and compressing lists of points.
#include "fuzzy/point_list.h"

#include <algorithm>

#include "fuzzy/segment.h"

namespace {

// Turns a cloud of points into a shorter, ordered list, in place in the caller's array. MVSort
// orders the points by value, EVSort then settles the grades where values are equal, and MVCmpr
// thins the result. The later steps need the sorted order, since they look for runs and groups
// among neighbours.
constexpr int kFewestPoints = 3;

// Between neighbours of grade 0.2 and 0.7 a run climbs. If the two are equal, the point before the
// left one decides: a curve that came down or level into the run climbs again.
bool RunAscends(const MShipPt* a, int pts, int first, int last) {
    if (first == 0) return true;
    if (last == pts - 1) return false;
    const double before = a[first - 1].MShip;
    const double after = a[last + 1].MShip;
    if (before != after) return before < after;
    return first >= 2 && a[first - 2].MShip >= after;
}

// Leaves one point of each stretch of grade 0 at either end: the outermost.
int TrimZeros(MShipPt* a, int pts) {
    if (a[0].MShip == 0) {
        MShipPt* rest = std::find_if(a + 1, a + pts, [](const MShipPt& point) { return point.MShip != 0; });
        if (rest != a + 1) pts = static_cast<int>(std::copy(rest, a + pts, a + 1) - a);
    }
    while (pts > 2 && a[pts - 1].MShip == 0 && a[pts - 2].MShip == 0) {
        a[pts - 2] = a[pts - 1];
        --pts;
    }
    return pts;
}

// The mean value at the highest grade. Rounding could take the mean past the next group.
MShipPt MergeGroup(std::span<const MShipPt> group) {
    double grade = group.front().MShip;
    double sum = 0;
    for (const MShipPt& point : group) {
        grade = std::max(grade, point.MShip);
        sum += point.Value;
    }
    // The points (value 1, grade 0.2), (2, 0.8) and (6, 0.5) become value 3 at grade 0.8.
    return {grade, HoldWithin(sum / group.size(), group.front().Value, group.back().Value)};
}

}  // namespace

void MVSort(MShipPt* a, int lower, int upper) {
    if (upper == lower + 1) {
        if (a[lower].Value > a[upper].Value) std::swap(a[lower], a[upper]);
    } else if (upper > lower + 1) {
        const int split = MVPart(a, lower, upper);
        MVSort(a, lower, split);
        MVSort(a, split + 1, upper);
    }
}

int MVPart(MShipPt* a, int lower, int upper) {
    const double pivot = a[(lower + upper) / 2].Value;
    // Values 3, 1, 2 have pivot 1: one swap gives 1, 3, 2 and the result is index 0. Both scans
    // stop at values equal to the pivot, which keeps them inside the range.
    while (lower <= upper) {
        while (a[lower].Value < pivot) ++lower;
        while (a[upper].Value > pivot) --upper;
        if (lower <= upper) std::swap(a[lower++], a[upper--]);
    }
    return upper;
}

void EVSort(MShipPt* a, int pts) {
    for (int first = 0, last = 0; first < pts; first = ++last) {
        while (last + 1 < pts && a[last + 1].Value == a[first].Value) ++last;
        if (last == first) continue;
        const std::span run(a + first, a + last + 1);
        std::ranges::sort(run, {}, &MShipPt::MShip);
        if (!RunAscends(a, pts, first, last)) std::ranges::reverse(run);
    }
}

int MVCmpr(MShipPt* a, int pts, int npts) {
    if (pts <= kFewestPoints) return pts;
    pts = TrimZeros(a, pts);
    // At least 3, so the division by npts - 2 below is defined.
    npts = std::max(npts, kFewestPoints);
    if (pts <= npts) return pts;

    const MShipPt last = a[pts - 1];
    // With 12 points and npts 5 the size is 10 / 3 = 3: slots 1 to 3 merge points 1-3, 4-6 and
    // 7-9. A group never begins before its slot, so writing in place spoils no point still to be
    // read.
    const int groupSize = (pts - 2) / (npts - 2);
    for (int slot = 1; slot < npts; ++slot) {
        const int begin = 1 + (slot - 1) * groupSize;
        const int end = std::min(begin + groupSize, pts - 1);
        if (begin < end) a[slot] = MergeGroup({a + begin, a + end});
    }
    MShipPt& end = a[npts - 1];
    end.Value = last.Value;
    if (last.MShip == 0 || last.MShip > end.MShip) end.MShip = last.MShip;
    return npts;
}
