// The one table of worksheet functions, which serves recognition, dispatch and Paste Function.
#pragma once

#include <span>
#include <string_view>

#include "engine/functions/function_call.h"

// What calling a function says about a formula.
enum class FunctionTrait : BYTE {
    DateFcn = 0x01,  // it gives a date
    TimeFcn = 0x02,  // it gives a time
    TimeDep = 0x04,  // it changes with the clock
};
FLAG_ENUM(FunctionTrait)

struct WorksheetFunction {
    std::string_view name;
    const char* argumentKinds;  // the two forms of the argument list that Paste Function offers
    const char* argumentNames;
    FunctionHandler handler;
    int variant = 0;
    Flags<FunctionTrait> traits = {};
};

// A name comes before every name that is a prefix of it.
std::span<const WorksheetFunction> FuncList();

// The function whose name the text begins with, in any case and whatever follows; the name is taken off the
// text. Null, with the text as it was, when there is none.
const WorksheetFunction* IsFunction(std::string_view& text);
