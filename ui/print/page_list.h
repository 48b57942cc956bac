// The measuring of a pagination pass: what is to be printed, and where its pages start.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/sheet.h"

// The first and last of the columns, or rows, that something covers.
struct tagLIMIT {
    int min, max;
};

// For each column of the grid, the columns that its texts run over. This is the slow part of a pass, so it
// lets messages through. It gives nothing when the program is quitting, or the window is no longer there
// with the same sheet and grid.
std::optional<std::vector<tagLIMIT>> GetExTextLocs(HWND hwnd, SHEET* sheet);

// Notes in the drawing order which cells each object covers.
void GetGraphicsLocs(HWND hwnd, SHEET* sheet);

// The last row and column that cells or objects to print reach. The grid grows to hold them, and the columns
// that texts run over.
COORD FindLastCell(HWND hwnd, SHEET* sheet, std::span<const tagLIMIT> exText);

struct PageListRequest {
    SIZE page;       // in the sheet's units
    COORD LastCell;  // of the cells and objects; the columns widen for texts as far as they print
    bool smart;      // whether objects and texts are kept on one page
    std::span<const tagLIMIT> exText;
};

// Stores the bands and marks their first rows and columns. True when a mark changed.
bool MakePageList(SHEET* sheet, const PageListRequest& request);
