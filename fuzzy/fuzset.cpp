// Union and intersection. Both walk along their operands from left to right, with the upper curve as the
// leader, and put in a point wherever the other curve rises through it.
#include "fuzzy/fuzset.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "fuzzy/fuz_result.h"

namespace {

// The grades at one value: coming from the left, at the value itself, and leaving to the right.
struct Edge {
    double left, top, right;
    bool jumps;
};

// A walk along one operand. A shoulder gets a vertical edge down to 0, so that every walk starts and ends on
// the base line.
class Walk {
public:
    explicit Walk(const FuzNum* A) {
        const auto points = PointsOf(A);
        points_.reserve(points.size() + 2);
        if (points.front().MShip != 0) points_.push_back({0, points.front().Value});
        points_.insert(points_.end(), points.begin(), points.end());
        if (points.back().MShip != 0) points_.push_back({0, points.back().Value});
    }

    bool Started() const { return next_ > 0; }
    bool Done() const { return next_ == points_.size(); }
    const MShipPt& Next() const { return points_[next_]; }
    std::span<const MShipPt> Rest() const { return std::span(points_).subspan(next_); }
    void Advance() { ++next_; }

    // The segment that leads to the next point, once the walk has started.
    Segment Current() const { return {points_[next_ - 1], points_[next_]}; }

    // The grade at a value that the walk has reached, but that is not beyond its next point.
    double GradeAt(double value) const { return Started() ? Current().LineAt(value) : 0; }

    // Over all the points that share the next one's value.
    Edge NextEdge() const {
        Edge edge{Next().MShip, Next().MShip, Next().MShip, false};
        for (const MShipPt& point : Rest()) {
            if (point.Value != Next().Value) break;
            edge = {edge.left, std::max(edge.top, point.MShip), point.MShip,
                    edge.jumps || point.MShip != edge.left};
        }
        return edge;
    }

    void PassEdge() {
        const double value = Next().Value;
        while (!Done() && Next().Value == value) Advance();
    }

private:
    std::vector<MShipPt> points_;
    size_t next_ = 0;
};

struct Merge {
    Merge(const FuzNum* A, const FuzNum* B, const char* strg)
        : leader(A), follower(B), R(2 * (A->nPts + B->nPts) + 2, strg) {
        if (follower.Next().Value < leader.Next().Value) ExchangeRoles();
        R.Append(leader.Next());
    }

    bool Running() const { return !leader.Done() && !follower.Done(); }
    void ExchangeRoles() { std::swap(leader, follower); }

    // Rounding can put the crossing a little outside the segments, and so out of order.
    void AppendCrossing() {
        if (!leader.Started() || !follower.Started()) return;
        const Segment a = leader.Current();
        const Segment b = follower.Current();
        const auto crossing = CrossOver(a, b);
        if (!crossing) return;
        R.Append({HoldWithin(crossing->MShip, std::max(a.LowGrade(), b.LowGrade()),
                             std::min(a.HighGrade(), b.HighGrade())),
                  HoldWithin(crossing->Value, std::max(a.from.Value, b.from.Value),
                             std::min(a.to.Value, b.to.Value))});
    }

    Walk leader, follower;
    FuzResult R;
};

// Passes the next point of either operand, or of both when they share its value.
void StepUnion(Merge& merge) {
    auto& [leader, follower, R] = merge;
    const bool leaderMoves = !(follower.Next().Value < leader.Next().Value);
    const bool followerMoves = !(leader.Next().Value < follower.Next().Value);
    const double value = (leaderMoves ? leader : follower).Next().Value;
    const double upper = leaderMoves ? leader.Next().MShip : leader.GradeAt(value);
    const double lower = followerMoves ? follower.Next().MShip : follower.GradeAt(value);
    const bool overtaken = upper < lower;

    if (overtaken) merge.AppendCrossing();
    if (overtaken && followerMoves) R.Append(follower.Next());
    if (!overtaken && leaderMoves) R.Append(leader.Next());
    if (leaderMoves) leader.Advance();
    if (followerMoves) follower.Advance();
    if (overtaken) merge.ExchangeRoles();
}

// Where one operand falls and the other rises at the same value, the walk goes down and up again on the spot.
// The points at the bottom say nothing about the function.
void RemoveDips(FuzResult& R) {
    const std::span<MShipPt> points = R.Points();
    const auto risesAgain = [&](size_t i) {
        for (size_t j = i + 1; j < points.size() && points[j].Value == points[i].Value; ++j) {
            if (points[j].MShip > points[i].MShip) return true;
        }
        return false;
    };
    size_t kept = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const bool falls =
            kept > 0 && points[kept - 1].Value == points[i].Value && points[kept - 1].MShip > points[i].MShip;
        if (!falls || !risesAgain(i)) points[kept++] = points[i];
    }
    R.Truncate(kept);
}

void DropFirst(FuzResult& R, size_t count) {
    std::shift_left(R.Points().begin(), R.Points().end(), count);
    R.Truncate(R.Points().size() - count);
}

// Takes away the edge that a walk gave a shoulder, where that shoulder ends the union.
void RestoreShoulders(FuzResult& R, const FuzNum* A, const FuzNum* B) {
    const auto isAddedEdge = [&](const MShipPt& outer, const MShipPt& inner, auto endOf) {
        const auto isShoulder = [&](const MShipPt& end) {
            return end.MShip != 0 && end.Value == outer.Value;
        };
        return outer.Value == inner.Value && (isShoulder(endOf(A)) || isShoulder(endOf(B)));
    };
    const std::span<MShipPt> points = R.Points();
    const size_t count = points.size();
    if (count < 2) return;
    if (isAddedEdge(points[count - 1], points[count - 2], [](auto* X) { return PointsOf(X).back(); })) {
        R.Truncate(count - 1);
    }
    if (isAddedEdge(points[0], points[1], [](auto* X) { return PointsOf(X).front(); })) DropFirst(R, 1);
}

// Passes a value at which both operands have points and at least one jumps. Taken a point at a time, the two
// would not be at their tops together.
bool StepOverSharedEdge(Merge& merge) {
    auto& [leader, follower, R] = merge;
    const double value = leader.Next().Value;
    if (follower.Next().Value != value) return false;
    Edge upper = leader.NextEdge();
    Edge lower = follower.NextEdge();
    if (!upper.jumps && !lower.jumps) return false;

    if (upper.left < lower.left) {
        merge.AppendCrossing();
        merge.ExchangeRoles();
        std::swap(upper, lower);
    }
    const double top = std::min(upper.top, lower.top);
    const double right = std::min(upper.right, lower.right);
    R.Append({lower.left, value});
    if (top != lower.left) R.Append({top, value});
    if (right != top) R.Append({right, value});
    leader.PassEdge();
    follower.PassEdge();
    if (upper.right < lower.right) merge.ExchangeRoles();
    return true;
}

// Passes one point, the leader's on a tie.
void StepIntersection(Merge& merge) {
    auto& [leader, follower, R] = merge;
    const bool followerMoves = follower.Next().Value < leader.Next().Value;
    Walk& mover = followerMoves ? follower : leader;
    const MShipPt point = mover.Next();
    const bool overtaken = followerMoves ? leader.GradeAt(point.Value) < point.MShip
                                         : point.MShip < follower.GradeAt(point.Value);
    if (overtaken) merge.AppendCrossing();
    if (followerMoves != overtaken) R.Append(point);
    mover.Advance();
    if (overtaken) merge.ExchangeRoles();
}

// Keeps one point of grade 0 at either end, and only the ends of each flat stretch.
void TrimIntersection(FuzResult& R) {
    const std::span<MShipPt> points = R.Points();
    if (points.empty()) return;
    size_t kept = 0;
    for (const MShipPt& point : points) {
        const bool flat =
            kept >= 2 && points[kept - 1].MShip == point.MShip && points[kept - 2].MShip == point.MShip;
        points[flat ? kept - 1 : kept++] = point;
    }
    if (std::ranges::none_of(points.first(kept), [](const MShipPt& point) { return point.MShip > 0; })) {
        const double low = points[0].Value;
        const double high = points[kept - 1].Value;
        const MShipPt empty[] = {{0, low}, {0, std::midpoint(low, high)}, {0, high}};
        R.Truncate(0);
        return R.Append(empty);
    }
    R.Truncate(points[kept - 2].MShip == 0 ? kept - 1 : kept);
    if (points[1].MShip == 0) DropFirst(R, 1);
}

}  // namespace

FuzStatus FuzUnion(const FuzNum* A, const FuzNum* B, FuzNum** pC) {
    if (!IsValidFuzNum(A) || !IsValidFuzNum(B)) return FuzStatus::Invalid;
    Merge merge(A, B, "FuzUnion \t R->MV");
    merge.leader.Advance();
    while (merge.Running()) StepUnion(merge);
    merge.R.Append(merge.follower.Rest());
    merge.R.Append(merge.leader.Rest());
    RemoveDips(merge.R);
    RestoreShoulders(merge.R, A, B);
    return merge.R.Deliver(pC);
}

FuzStatus FuzIntersect(const FuzNum* A, const FuzNum* B, FuzNum** pC) {
    if (!IsValidFuzNum(A) || !IsValidFuzNum(B)) return FuzStatus::Invalid;
    Merge merge(A, B, "FuzIntersect \t R->MV");
    while (merge.Running()) {
        if (!StepOverSharedEdge(merge)) StepIntersection(merge);
    }
    for (const Walk* walk : {&merge.follower, &merge.leader}) {
        for (const MShipPt& point : walk->Rest()) merge.R.Append({0, point.Value});
    }
    TrimIntersection(merge.R);
    return merge.R.Deliver(pC);
}

std::optional<MShipPt> CrossOver(const Segment& a, const Segment& b) {
    const auto pointOn = [](const Segment& line, double value) {
        return MShipPt{line.from.MShip + (value - line.from.Value) * line.Slope(), value};
    };
    if (a.IsVertical() && b.IsVertical()) return std::nullopt;
    if (a.IsVertical()) return pointOn(b, a.from.Value);
    if (b.IsVertical()) return pointOn(a, b.from.Value);

    // Wide numbers have small slopes, so below 1 the tolerance is relative.
    const double p = a.Slope();
    const double q = b.Slope();
    const double tolerance = kFuzEpsilon * std::min(1.0, std::max(std::fabs(p), std::fabs(q)));
    if (std::fabs(p - q) <= tolerance) return std::nullopt;
    return pointOn(a, (p * a.from.Value - q * b.from.Value - a.from.MShip + b.from.MShip) / (p - q));
}
