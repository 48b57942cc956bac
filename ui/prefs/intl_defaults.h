// The number settings that the general preferences start from.
#pragma once

#include "platform/intl.h"

// Those of the user's locale. Parentheses are a matter of each cell's format, so a negative form that has
// them gives way to the next one, which has a minus.
inline IntlSettings DefaultIntlSettings() {
    constexpr int kParenthesesSymbolFirst = 0;
    constexpr int kParenthesesSymbolLast = 4;
    IntlSettings intl = GetIntlSettings();
    if (intl.iNegCurr == kParenthesesSymbolFirst || intl.iNegCurr == kParenthesesSymbolLast) ++intl.iNegCurr;
    return intl;
}
