// What the handler of a worksheet function is given.
#pragma once

#include <span>

#include "engine/formula/operand.h"

struct FunctionCall {
    // Omitted ones included. None is an error, and every fuzzy one has a valid number. A handler checks their
    // count and kinds itself; it may change them or take what they own, and the caller frees the rest.
    std::span<OPND> args;
    OPND& result;  // arrives empty; the caller frees it after a failure
    const SHEET* sheet;
    int variant;  // tells apart the functions that share a handler
};

// Returns Success, MathError or Refused. An error value is a success whose result is an error operand. The
// caller turns a result that is not finite into MathError.
using FunctionHandler = EvalResult (*)(FunctionCall& call);
