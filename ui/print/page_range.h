// The dialog that asks which pages to print.
#pragma once

#include <optional>

#include "platform/types.h"

// Counted from 1, both included. The end may lie beyond the last page.
struct PageRange {
    int StartPg, EndPg;
};

// Nothing after Cancel.
std::optional<PageRange> AskPageRange(HWND hwnd, int pageCount);
