// The worksheet functions that make one value of any number of values and ranges.
#include "engine/functions/arguments.h"
#include "engine/functions/handlers.h"
#include "engine/functions/quantity.h"
#include "fuzzy/fuzset.h"

namespace {

using RankOf = double (*)(const OPND&);

// The first of the numbers that rank highest. The result stays empty when there is none.
EvalResult GiveHighest(FunctionCall& call, RankOf rankOf) {
    // The walk ends early on an error cell, an invalid fuzzy number or a failed visit, and that
    // code then replaces the normal success below.
    const auto answer = VisitNumbers(call, call.args, [&](OPND& number) {
        const bool isFirst = call.result.type == OpndType::Empty;
        // The strict comparison keeps the earlier of two equals. For a minimum of 3, 1 and 1 the
        // ranks are -3, -1 and -1, so the second number replaces the first and the third changes
        // nothing.
        if (isFirst || rankOf(number) > rankOf(call.result)) TransferOperand(call.result, number);
        return true;
    });
    return answer.value_or(EvalResult::Success);
}

// The result stays empty when there is no number.
EvalResult Merge(FunctionCall& call, FuzStatus (*merge)(const FuzNum*, const FuzNum*, FuzNum**)) {
    // This is a reference to the result's own place, so the outcome of one step is the input of
    // the next. Null means that no number has been seen yet.
    FuzNum*& merged = call.result.FzH;
    const auto answer = VisitNumbers(call, call.args, [&](OPND& number) {
        const FuzNum* next = FuzzyForm(number);
        return !Failed(merged ? merge(merged, next, &merged) : FuzMov(next, &merged));
    });
    if (answer) return *answer;
    return merged ? GiveFuzzy(call, FuzStatus::Ok) : EvalResult::Success;
}

}  // namespace

EvalResult FcnSum(FunctionCall& call) {
    Quantity total = 0;
    double count = 0;
    const auto answer = VisitNumbers(call, call.args, [&](const OPND& number) {
        total = total + Quantity(number);
        ++count;
        return !total.HasFailed();
    });
    if (answer) return *answer;
    // The count covers numbers alone, not text or empty cells. Without any, the average stays 0
    // instead of dividing by zero.
    if (call.variant == kAverage && count > 0) total = total / count;
    return GiveQuantity(call, std::move(total));
}

EvalResult FcnMin(FunctionCall& call) {
    // Ranks are negated because the helper looks for the highest: lower limits 2 and 5 rank as -2
    // and -5, so the first wins.
    if (call.variant == kByLimit)
        return GiveHighest(call, [](const OPND& number) { return -LowLimit(number); });
    return GiveHighest(call, [](const OPND& number) { return -number.value; });
}

EvalResult FcnMax(FunctionCall& call) {
    if (call.variant == kByLimit) return GiveHighest(call, HighLimit);
    return GiveHighest(call, [](const OPND& number) { return number.value; });
}

EvalResult FcnFzUnion(FunctionCall& call) {
    return Merge(call, FuzUnion);
}

EvalResult FcnFzIntsct(FunctionCall& call) {
    return Merge(call, FuzIntersect);
}
