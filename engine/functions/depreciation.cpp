// The depreciation schedules. Money may be fuzzy, and is carried through the schedule period by period;
// counts of periods are crisp.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/functions/arguments.h"
#include "engine/functions/handlers.h"
#include "engine/functions/quantity.h"
#include "engine/text/serial_date.h"

namespace {

constexpr int kMostPeriods = INT16_MAX;
constexpr double kDefaultFactor = 2;
constexpr double kWholeEpsilon = 1e-10;

// Each period combines every pair of points. A schedule of more pairs than this would take seconds.
constexpr double kMostPointPairs = 4e6;

// Once an asset is written off, each period takes a remainder centred on 0 and twice as wide as the last.
// Beyond this many times the money involved, rounding would soon swamp the crisp value.
constexpr double kWidestRemainder = 1e6;

bool IsCountArg(const OPND& arg) {
    return IsCrispArg(arg) && arg.value >= 1 && arg.value < kMostPeriods + 1;
}

bool IsMonthArg(const OPND& arg) {
    return IsCountArg(arg) && arg.value < kMonthsPerYear + 1;
}

// A moment of the asset's life, in periods; its whole part is not negative.
bool IsMomentArg(const OPND& arg) {
    return IsCrispArg(arg) && arg.value > -1 && arg.value < kMostPeriods + 1;
}

int CountOf(const FunctionCall& call, size_t index, int absent = 0) {
    const OPND* arg = GivenArg(call, index);
    return arg ? static_cast<int>(arg->value) : absent;
}

// Every schedule starts with these three arguments; some have a factor further on.
struct Asset {
    explicit Asset(const FunctionCall& call, const OPND* factorArg = nullptr)
        : cost(call.args[0]),
          salvage(call.args[1]),
          factor(factorArg ? Quantity(*factorArg) : kDefaultFactor),
          life(CountOf(call, 2)) {
        for (const OPND* money : {&std::as_const(call.args[0]), &std::as_const(call.args[1]), factorArg}) {
            if (money && IsFuzzyArg(*money)) points = std::max(points, money->FzH->nPts);
        }
    }

    bool IsFuzzy() const { return points > 0; }
    bool TakesTooLong(int periods) const { return 1.0 * points * points * periods > kMostPointPairs; }
    bool IsTooWide(const Quantity& remainder) const {
        return remainder.Reach() > kWidestRemainder * (cost.Reach() + salvage.Reach());
    }

    Quantity cost, salvage, factor;
    int life;
    int points = 0;  // of the most detailed fuzzy argument
};

double RndTo3Dec(double x) {
    return std::floor((x + 0.0005) * 1000) / 1000;
}

// The first year has `months` months, and the year after the life has the rest.
Quantity FixedDecliningBalance(const Asset& asset, int period, int months) {
    const Quantity Rate = (1 - Power(asset.salvage / asset.cost, 1.0 / asset.life)).Mapped(RndTo3Dec);
    if (Rate.HasFailed()) return Rate;
    if (period > asset.life + 1) return 0;
    if (asset.TakesTooLong(period)) return NAN;

    const double firstShare = 1.0 * months / kMonthsPerYear;
    Quantity amount = asset.cost * (Rate * firstShare);
    Quantity Depr = 0;
    for (int year = 2; year <= period; ++year) {
        if (Rate.Value() >= 1 && asset.IsTooWide(amount)) return 0;
        Depr = Depr + amount;
        amount = (year > asset.life ? Rate * (1 - firstShare) : Rate) * (asset.cost - Depr);
    }
    return amount;
}

// Declining balance with a factor, which may switch to a straight line once that gives more.
class DecliningBalance {
public:
    DecliningBalance(const Asset& asset, bool maySwitch)
        : asset_(asset), depreciable_(asset.cost - asset.salvage), SlnOk(maySwitch) {}

    // The depreciation of the next period, which must lie within the life.
    Quantity Next() {
        if (spent_) return 0;
        Quantity amount = (asset_.cost - Depr) * (asset_.factor / asset_.life);
        if (SlnOk && !SlnSw) Sln = ((asset_.cost - Depr) - asset_.salvage) / (asset_.life - elapsed_);
        if (SlnOk && amount.Value() < Sln.Value()) {
            amount = Quantity(Sln);
            SlnSw = true;
        }
        const Quantity left = depreciable_ - (Depr + amount);
        if (left.HasFailed()) return left;
        if (left.Value() < 0) {
            amount = depreciable_ - Depr;
            spent_ = asset_.IsTooWide(amount);
        }
        Depr = Depr + amount;
        ++elapsed_;
        return amount;
    }

private:
    const Asset& asset_;
    const Quantity depreciable_;
    const bool SlnOk;
    bool SlnSw = false;
    Quantity Sln = 0;
    Quantity Depr = 0;
    int elapsed_ = 0;
    bool spent_ = false;
};

// Period i runs from moment i - 1 to moment i, and counts by the share of it that lies in the span.
Quantity DepreciationOverSpan(const Asset& asset, double start, double end, bool maySwitch) {
    const int last = std::min(static_cast<int>(std::ceil(end)), asset.life);
    if (start >= last) return 0;
    if (asset.TakesTooLong(last)) return NAN;

    DecliningBalance schedule(asset, maySwitch);
    Quantity CumDp = 0;
    for (int period = 1; period <= last; ++period) {
        const Quantity amount = schedule.Next();
        if (amount.HasFailed()) return amount;
        const double weight = std::min<double>(end, period) - std::max<double>(start, period - 1);
        if (weight > 0) CumDp = CumDp + amount * weight;
    }
    return CumDp;
}

// A fraction that is only rounding noise is dropped.
double MomentOf(const OPND& arg) {
    const double whole = std::trunc(arg.value);
    return arg.value - whole > kWholeEpsilon ? arg.value : whole;
}

}  // namespace

EvalResult FcnDB(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsNumberArg, IsNumberArg, IsCountArg, IsCountArg}, {IsMonthArg})) {
        return EvalResult::Refused;
    }
    const Asset asset(call);
    const int period = CountOf(call, 3), months = CountOf(call, 4, kMonthsPerYear);
    return GiveQuantity(call, FixedDecliningBalance(asset, period, months), asset.IsFuzzy());
}

EvalResult FcnDDB(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsNumberArg, IsNumberArg, IsCountArg, IsCountArg}, {IsNumberArg})) {
        return EvalResult::Refused;
    }
    const Asset asset(call, GivenArg(call, 4));
    const int period = CountOf(call, 3);
    return GiveQuantity(call, DepreciationOverSpan(asset, period - 1, period, false), asset.IsFuzzy());
}

EvalResult FcnVDB(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsNumberArg, IsNumberArg, IsCountArg, IsMomentArg, IsMomentArg},
                      {IsNumberArg, IsFlagArg})) {
        return EvalResult::Refused;
    }
    const Asset asset(call, GivenArg(call, 5));
    const double start = MomentOf(call.args[3]), end = MomentOf(call.args[4]);
    if (end < start) return EvalResult::Refused;
    return GiveQuantity(call, DepreciationOverSpan(asset, start, end, !IsFlagSet(call, 6)), asset.IsFuzzy());
}

EvalResult FcnSLN(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsNumberArg, IsNumberArg, IsCountArg}, {IsCountArg})) return EvalResult::Refused;
    const Asset asset(call);
    const bool isOver = CountOf(call, 3) > asset.life;
    return GiveQuantity(call, isOver ? 0 : (asset.cost - asset.salvage) / asset.life, asset.IsFuzzy());
}

EvalResult FcnSYD(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsNumberArg, IsNumberArg, IsCountArg, IsCountArg})) return EvalResult::Refused;
    const Asset asset(call);
    const double syd = asset.life * (asset.life + 1.0) / 2;
    const int digit = asset.life - CountOf(call, 3) + 1;
    return GiveQuantity(call, digit < 1 ? 0 : (digit / syd) * (asset.cost - asset.salvage), asset.IsFuzzy());
}
