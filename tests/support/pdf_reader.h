// What a printed file holds, as an outside reader sees it.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

// The words of each page, in reading order; no pages when the file is missing or damaged.
std::vector<std::vector<std::string>> PdfWords(const NativePath& path);

// The bounds of a page's pixels of one colour, at 96 to the inch; zeros when it has none. Pages count from 1.
RECT PdfColourBounds(const NativePath& path, int page, COLORREF colour);

// The widths of the dark lines that one column (or row) of a page's pixels crosses, in order, with the page
// drawn at `dotsPerInch` as a reader would draw it. The column is given at 96 to the inch.
enum class Scan { Down, Across };
std::vector<int> PdfLineWidths(const NativePath& path, int page, int dotsPerInch, Scan scan, int at);

// The same lines with where each starts, in the page's pixels at `dotsPerInch`.
struct PdfLine {
    int start, width;
    int end() const { return start + width; }
};
std::vector<PdfLine> PdfLines(const NativePath& path, int page, int dotsPerInch, Scan scan, int at);

// The paper of the first page, in the same pixels.
SIZE PdfPageSize(const NativePath& path);
