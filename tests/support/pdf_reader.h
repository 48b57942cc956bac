// What a printed file holds, as an outside reader sees it.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

// The words of each page, in reading order; no pages when the file is missing or damaged.
std::vector<std::vector<std::string>> PdfWords(const NativePath& path);

// The bounds of a page's pixels of one colour, at 96 to the inch; zeros when it has none. Pages count from 1.
RECT PdfColourBounds(const NativePath& path, int page, COLORREF colour);

// The paper of the first page, in the same pixels.
SIZE PdfPageSize(const NativePath& path);
