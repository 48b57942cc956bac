// A sheet's print set-up record, and what its margins and print area come to.
#pragma once

#include <optional>
#include <vector>

#include "engine/sheet.h"

// The sheet's record, made when it is missing; null when memory is short.
tagPRINTSU* EnsurePrintSU(SHEET* sheet);

// The rows or the columns of one page, both included.
struct Band {
    int first, last;
};

// The bands that the last pagination stored. Empty when it stored none, or a file gave a damaged list.
std::vector<Band> RowBands(const SHEET* sheet);
std::vector<Band> ColumnBands(const SHEET* sheet);

// Goes by the texts themselves: a cell that has been cleared keeps their lengths.
inline bool HasText(const CELL* cell) {
    return cell && ((cell->RsH && *cell->RsH) || (cell->TxH && *cell->TxH));
}

// The cells of the print area, if the sheet has one.
std::optional<RECT> GetPrintArea(const SHEET* sheet);

// The width of the row headings and the height of the column headings on a page; 0 where there are none.
SIZE PrintedHeadings(const SHEET* sheet);

constexpr bool IsValidMargin(double inches) {
    constexpr double kWidestMargin = 32;
    return inches >= 0 && inches <= kWidestMargin;
}

// What the margins leave of the page, in the pixels of the last GetPrinterDC. When they leave nothing, the
// user is told in a box with that caption.
std::optional<RECT> PrintableRect(HWND hwnd, const PTPARAM& params, const char* caption);

// The size of such a rectangle in the units of the sheet, whose pixel prints as large as it shows.
SIZE SizeInSheetUnits(const RECT& printable);
