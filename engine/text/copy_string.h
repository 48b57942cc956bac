// Copying a text that a record owns.
#pragma once

#include "fuzzy/gmem.h"

// A new block with the same text. Null for null, and when memory is short.
inline char* CopyString(const char* Old) {
    return Old ? ChkCopyText(Old, "CopyString \t New") : nullptr;
}
