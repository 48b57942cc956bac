// The worksheet functions of a list of cash flows.
#include <vector>

#include "engine/functions/arguments.h"
#include "engine/functions/corners.h"
#include "engine/functions/handlers.h"
#include "engine/functions/newton.h"

namespace {

using Flows = std::span<const double>;

double NetPresentValue(Flows flows, double rate) {
    double sum = 0;
    // The first flow is already discounted by one period: flows of 110 and 121 at 0.1 give 100 +
    // 100 = 200.
    for (size_t i = 0; i < flows.size(); ++i) sum += flows[i] / std::pow(1 + rate, i + 1);
    return sum;
}

double InternalRate(Flows flows, double guess) {
    const NewtonEnd end = IterateRate(guess, [&](double rate) {
        double value = 0, slope = 0, discount = 1;
        for (size_t k = 0; k < flows.size(); ++k) {
            discount /= 1 + rate;
            value += flows[k] * discount;
            // Both sums carry one extra division by 1 + rate, which cancels in the quotient. The
            // step is therefore Newton's for flows discounted from period 0, which is why the
            // factor is `k` and not k + 1.
            slope -= k * flows[k] * discount / (1 + rate);
        }
        // A flat curve gives no usable step, and the division would send the rate far away.
        return std::abs(slope) < kRateEpsilon ? NAN : value / slope;
    });
    return end.converged ? end.rate : NAN;
}

double ModifiedRate(Flows flows, double financeRate, double reinvestRate) {
    double income = 0, outlay = 0;
    for (size_t i = 0; i < flows.size(); ++i) {
        const bool isIncome = flows[i] > 0;
        (isIncome ? income : outlay) +=
            flows[i] / std::pow(1 + (isIncome ? reinvestRate : financeRate), i + 1);
    }
    // Needs both an income and an outlay. That also guarantees at least two flows, so the root
    // below never divides by zero.
    if (income == 0 || outlay == 0) return NAN;
    // Flows of -100 and 121 with both rates 0.1 give income 100 and outlay -90.91. Growth is 100 *
    // 1.21 / (90.91 * 1.1) = 1.21 over one period, hence a rate of 0.21.
    const double growth = -income * std::pow(1 + reinvestRate, flows.size()) / (outlay * (1 + financeRate));
    return std::pow(growth, 1.0 / (flows.size() - 1)) - 1;
}

// The flows move together: all at their lower limits, all at their peaks or all at their upper limits.
template <typename Formula, typename... Rates>
EvalResult GiveOverFlows(FunctionCall& call, std::span<OPND> sources, Formula formula,
                         const Rates&... rates) {
    std::array<std::vector<double>, kHighCorner + 1> lists;
    // The values here are indices of `lists`, not amounts. OverCorners thus treats the whole list
    // as one number with three corners, which keeps the combinations at three per list however
    // many flows there are.
    Corners choice{kLowCorner, kPeakCorner, kHighCorner, false};
    const auto answer = VisitNumbers(call, sources, [&](const OPND& flow) {
        for (const Corner corner : {kLowCorner, kPeakCorner, kHighCorner}) {
            lists[corner].push_back(GetOpndLim(flow, corner));
        }
        // One fuzzy flow is enough to make the lists vary. If all are crisp, the peak list alone
        // is used.
        choice.fuzzy |= IsFuzzyArg(flow);
        return true;
    });
    if (answer) return *answer;
    if (lists[kPeakCorner].empty()) return EvalResult::Refused;

    const auto ofList = [&](double corner, auto... rate) {
        // OverCorners passes its numbers as doubles, so the index is converted back.
        return formula(lists[static_cast<int>(corner)], rate...);
    };
    return GiveCorners(call, OverCorners(ofList, choice, rates...));
}

}  // namespace

EvalResult FcnNPV(FunctionCall& call) {
    // The later arguments are not checked for kind here, since the walk skips what is not a
    // number. An error among them still becomes the answer.
    if (call.args.size() < 2 || !IsNumberArg(call.args[0])) return EvalResult::Refused;
    const Corners rate = CornersOf(call, 0);
    // Discounting divides by a power of 1 + rate, which is 0 at -1.
    if (Reaches(rate, -1)) return EvalResult::MathError;
    return GiveOverFlows(call, call.args.subspan(1), NetPresentValue, rate);
}

EvalResult FcnIRR(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsRangeArg}, {IsNumberArg})) return EvalResult::Refused;
    // The guess is an argument like the others, so a fuzzy one is also tried at its three corners.
    return GiveOverFlows(call, call.args.first(1), InternalRate, CornersOf(call, 1, kDefaultGuess));
}

EvalResult FcnMIRR(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsRangeArg, IsNumberArg, IsNumberArg})) return EvalResult::Refused;
    const Corners financeRate = CornersOf(call, 1), reinvestRate = CornersOf(call, 2);
    if (Reaches(financeRate, -1) || Reaches(reinvestRate, -1)) return EvalResult::MathError;
    return GiveOverFlows(call, call.args.first(1), ModifiedRate, financeRate, reinvestRate);
}
