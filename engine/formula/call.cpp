// Calls of worksheet functions: reading the arguments, and dispatching to the handler.
#include <algorithm>

#include "engine/formula/evaluation.h"

namespace {

// Enough for most calls, so that the list seldom has to grow.
constexpr size_t kUsualArguments = 4;

// From the "(" to after the ")". Any place but the last may be empty.
bool ParseArguments(Evaluation& scan, std::vector<OPND>& args) {
    if (scan.text.starts_with("()")) {
        scan.text.remove_prefix(2);
        return true;
    }
    const ScopedValue inCall(scan.openCalls, scan.openCalls + 1);
    args.reserve(kUsualArguments);
    Ending ending = Ending::Comma;
    while (ending == Ending::Comma) {
        OPND& arg = args.emplace_back();
        if (scan.text.substr(1).starts_with(',')) {
            arg.type = OpndType::Omitted;
            scan.text.remove_prefix(1);
        } else {
            ending = ParseFormula(scan, arg, true);
        }
    }
    if (ending != Ending::Parenthesis) {
        Fail(scan, EvalResult::Refused);
        return false;
    }
    scan.text.remove_prefix(1);
    return true;
}

void Dispatch(Evaluation& scan, const WorksheetFunction& function, std::span<OPND> args, OPND& result) {
    if (std::ranges::count(args, OpndType::Error, &OPND::type) > 0) return SetError(result);

    scan.traits.Set(function.traits);
    FunctionCall call{args, result, scan.sheet, function.variant};
    const EvalResult code = function.handler(call);
    if (code != EvalResult::Success) {
        Fail(scan, code);
    } else if (!IsFiniteOperand(result)) {
        Fail(scan, EvalResult::MathError);
    }
}

}  // namespace

bool ParseFunction(Evaluation& scan, const WorksheetFunction& function, OPND& result) {
    if (!scan.text.starts_with('(')) {
        Fail(scan, EvalResult::SyntaxError);
        return false;
    }
    std::vector<OPND> args;
    const bool readable = ParseArguments(scan, args);

    // A formula that has failed may do better at the next tick of the clock.
    scan.traits.Set(function.traits & FunctionTrait::TimeDep);
    if (!scan.failure) Dispatch(scan, function, args, result);
    std::ranges::for_each(args, FreeOperand);
    return readable;
}
