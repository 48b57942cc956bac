// The record of one cell. An empty cell usually has none.
#pragma once

#include "engine/attr.h"
#include "engine/coord.h"
#include "engine/link_records.h"
#include "engine/position_list.h"
#include "fuzzy/fuznum.h"

enum class CellType : BYTE {
    Text = 0,  // or empty
    Number = 1,
    FormulaNumber = 2,
    FormulaFuzzy = 3,
    Fuzzy = 4,
    SyntaxError = 5,  // !FMLA
    MathError = 6,    // !MATH
    RefError = 7,     // !REF
    FormulaText = 8,
    NotAvailable = 9,    // !N/A
    FunctionError = 10,  // !FCN
    OperandError = 11,   // !PERR
    Logical = 12,        // only from stored and transferred records
    FormulaLogical = 13,
    Overflow = 15,  // !OFLO
};

enum class CellState : WORD { ClockDependent = 0x0001 };
FLAG_ENUM(CellState)

enum class RefType : BYTE { Cell = 1, Range = 2 };

// One precedent of a formula.
struct DEPEND {
    RefType type;
    COORD cell;
    COORD cell2;  // a range's far corner; zero for a single cell
    bool operator==(const DEPEND&) const = default;
};

// A cell owns everything it points to. The fields are ordered to leave few gaps: a sheet can hold millions.
struct CELL {
    CellType dType;
    QKATTR attrib;
    double value;          // for a fuzzy number, its crisp value
    char* TxH;             // the text as entered, or null
    char* RsH;             // the display text, or null
    FuzNum* FzH;           // null unless the type is Fuzzy or FormulaFuzzy
    SRVLNK* SLkH;          // the advise loops served on this cell
    DEPEND* IDpOnH;        // the formula's precedents, duplicates kept
    PositionList DpOnMeH;  // the cells and graphs that depend on this cell
    int TxL, RsL;
    int nSLk, nIDpOn;
    RECT DspLim;     // the cells that the display text covers
    COORD RngOwner;  // the anchor of the locked range that holds this cell
    Flags<CellState> state;
    std::uint32_t searchMark, sweepMark;  // scratch for the circular-reference search
};

// The tests on a cell are false for null.
constexpr bool IsCellFuzzy(const CELL* cell) {
    return cell && (cell->dType == CellType::FormulaFuzzy || cell->dType == CellType::Fuzzy);
}

constexpr bool IsCellError(const CELL* cell) {
    if (!cell) return false;
    switch (cell->dType) {
        case CellType::SyntaxError:
        case CellType::MathError:
        case CellType::RefError:
        case CellType::NotAvailable:
        case CellType::FunctionError:
        case CellType::OperandError:
        case CellType::Overflow: return true;
        default: return false;
    }
}

// True implies that the entered text begins with "=".
bool IsCellFormula(const CELL* cell);

// What the cell shows: its display text, else its entered text, else null.
constexpr const char* ShownText(const CELL* cell) {
    return !cell ? nullptr : cell->RsH ? cell->RsH : cell->TxH;
}
