// How the user's locale writes numbers and money.
#pragma once

#include <string>

// A setting that the locale lacks, or that code page 1252 cannot hold, keeps the value given here.
// The two separators always differ.
struct IntlSettings {
    std::string sCurrency = "$";
    int iCurrency = 0;  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    // 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-", 8 "-1 $",
    // 9 "-$ 1", 10 "1 $-"
    int iNegCurr = 1;
    char sDecimal = '.';
    char sThousand = ',';
    bool operator==(const IntlSettings&) const = default;
};

IntlSettings GetIntlSettings();
