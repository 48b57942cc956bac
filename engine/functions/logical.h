// The logical worksheet functions, and index.
#pragma once

#include "engine/functions/function_call.h"

// A logical value, or a number that is exactly 1 or 0.
bool IsBoolArg(const OPND& arg);

EvalResult FcnIf(FunctionCall& call);
EvalResult FcnNot(FunctionCall& call);
EvalResult FcnAnd(FunctionCall& call);
EvalResult FcnOr(FunctionCall& call);
EvalResult FcnINDEX(FunctionCall& call);
