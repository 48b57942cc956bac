// The record of one worksheet. It owns everything it points to, but for the four shared default fonts.
#pragma once

#include "engine/cell.h"
#include "engine/graphic.h"
#include "engine/prefs.h"
#include "engine/print_records.h"

constexpr int kSheetVersion = 19;

// One face of a sheet's font list.
struct FONTLST {
    HFONT plain, bold, ital, boldital;
    LOGFONT base;
};

// A defined name. For a cell, both corners are the same.
struct tagQKNAME {
    char* name;  // owned
    RefType type;
    int r1, c1, r2, c2;
};

struct SHEET {
    int QKSheetVer;
    int Rows, Cols;  // the size of the grid
    CELL*** Cells;   // [row][col]; null for an empty cell
    QKATTR Attr;

    // One entry for each row or column of the grid. A size is in pixels: positive when the user fixed it,
    // negative when it is automatic or standard, 0 when the row or column is hidden.
    int* hRHt;
    int* hCWd;
    QKATTR* hRA;
    QKATTR* hCA;
    int StdRowHt, StdColWd;

    COORD Origin;    // kNoCell on a live sheet; a copy keeps its region's corner here
    COORD BotRight;  // no cell record lies beyond it; it never shrinks

    // The view, as of the last paint.
    int RowLblWd, ColLblHt;
    COORD TopLeft;
    int DRows, DCols;

    COORD Hot;     // the current cell, or kNoCell
    COORD TLSele;  // the selection's anchor: row -1 selects whole columns, column -1 whole rows
    COORD BRSele;  // its moving corner, or a graphic object's position

    int nFonts;
    FONTLST* FontLst;
    PositionList ChgLH;      // changed cells whose dependents await recalculation
    PositionList DpOnTickH;  // cells whose formulas read the clock
    PositionList DpOnAreaH;  // formulas that refer to too many cells to be listed in each of them
    int nGrf;
    GRAPHIC** GrfLH;  // a null slot is free
    int nGrfDr;
    tagGRFDRW* GrfDrH;
    int nXRange;
    tagXRANGE* XRangeP;
    int nNames;
    tagQKNAME* NamesP;

    QKPREF* Prefs;
    tagDPREF* DspPref;
    PTPARAM PrtParam;
    tagPRINTSU* PrintSU;  // null until the sheet is first set up for a printer
    HWND Owner;
};

// Null for a number that is out of range or names a free slot; such numbers come from files and undo.
inline GRAPHIC* GetGraphic(const SHEET* sheet, int gIndx) {
    return sheet && sheet->GrfLH && gIndx >= 0 && gIndx < sheet->nGrf ? sheet->GrfLH[gIndx] : nullptr;
}
