// What a sheet keeps for pagination and printing.
#pragma once

#include "engine/coord.h"
#include "platform/flags.h"

enum class PrintFormat : WORD {
    PageHeadings = 0x0001,
    ObjectsUnclipped = 0x0002,
    Gridlines = 0x0004,
    RowHeadings = 0x0200,
    ColumnHeadings = 0x0400,
};
FLAG_ENUM(PrintFormat)

struct PTPARAM {
    double left, top, right, bottom;  // margins, in inches
    int scale;                        // carried, not used in printing
    Flags<PrintFormat> format;
    COORD PtAreaTL, PtAreaBR;  // equal corners: no print area
};

// Owns its three arrays. A break list holds the first row (column) of every band of pages, and then the
// last row (column) that is printed.
struct tagPRINTSU {
    BYTE* PrtSetup;  // the printer's set-up block, which begins with the device name
    int nPrtSetup;
    int* RowBrk;
    int nRBrk;
    int* ColBrk;
    int nCBrk;
};
