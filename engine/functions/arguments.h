// What the handlers share: checking arguments, walking their numbers, and delivering a result.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/functions/function_call.h"

// The kinds of argument.
bool IsCrispArg(const OPND& arg);
bool IsFuzzyArg(const OPND& arg);
bool IsNumberArg(const OPND& arg);  // crisp or fuzzy
bool IsBeliefArg(const OPND& arg);  // crisp, 0 to 1
bool IsRangeArg(const OPND& arg);
bool IsTextArg(const OPND& arg);
bool IsFlagArg(const OPND& arg);  // crisp or logical
bool IsOmittedArg(const OPND& arg);

using ArgKind = bool (*)(const OPND&);
using ArgKinds = std::initializer_list<ArgKind>;

template <ArgKind Kind>
bool OrOmitted(const OPND& arg) {
    return Kind(arg) || IsOmittedArg(arg);
}

// True when the call has the required arguments, then any number of the optional ones, and no others.
bool Takes(const FunctionCall& call, ArgKinds required, ArgKinds optional = {});

// The same for a function that ignores further arguments.
bool TakesAtLeast(const FunctionCall& call, ArgKinds required, ArgKinds optional = {});

// Null when the argument is omitted, or the call is shorter.
const OPND* GivenArg(const FunctionCall& call, size_t index);

// True when a flag argument is given and its whole part is not 0.
bool IsFlagSet(const FunctionCall& call, size_t index);

// The limits of a number argument; both are the value of a crisp one.
double LowLimit(const OPND& arg);
double HighLimit(const OPND& arg);

// Gives a crisp argument its fuzzy form too. Null, which every operation refuses, when memory is short.
const FuzNum* FuzzyForm(OPND& arg);

// Shows `visit` every number among the arguments and in their ranges, row by row; it may take what the
// operand owns, and returns false for an arithmetic failure. After that, or an error cell, the call is
// answered and its code is returned. None when all numbers were seen.
std::optional<EvalResult> VisitNumbers(FunctionCall& call, std::span<OPND> args,
                                       const std::function<bool(OPND&)>& visit);

EvalResult GiveNumber(FunctionCall& call, double value);
EvalResult GiveError(FunctionCall& call);

// For an operation whose result place was the `FzH` of the call's result.
EvalResult GiveFuzzy(FunctionCall& call, FuzStatus status);

// `noMemory` is the code for a lack of memory.
EvalResult GiveTriangle(FunctionCall& call, double low, double peak, double high, EvalResult noMemory);
