// The values that formulas compute with, and the codes by which the computing reports.
#pragma once

#include "engine/sheet.h"
#include "platform/scope_exit.h"

enum class EvalResult {
    SyntaxError = 0,
    NothingToRead = 1,
    Success = 2,
    MathError = 3,     // !MATH
    NotAvailable = 4,  // !N/A
    Refused = 5,       // !FCN
    Overflow = 6,      // !OFLO
};

enum class OpndType {
    Empty = 0,
    Number = 1,
    Fuzzy = 2,
    Error = 3,  // turns the formula into !PERR
    Text = 4,
    Omitted = 5,  // an empty place in a list of arguments
    Range = 6,
    Logical = 7,
};

// An operand owns its fuzzy number and its text. A new one is empty.
struct OPND {
    OpndType type = OpndType::Empty;
    double value = 0;  // for a fuzzy number its crisp value; for a logical value 1 or 0
    FuzNum* FzH = nullptr;
    char* TxH = nullptr;  // null counts as the empty text

    // A range's corners, as written: they may lie far beyond the grid. While a formula is being pasted they
    // can be in reverse order, and then cover no cell.
    int r1 = 0, r2 = 0, c1 = 0, c2 = 0;
};

// Empties an operand that owns nothing.
inline void InitOperand(OPND& operand) {
    operand = {};
}

// Releases what the operand owns and leaves it empty.
void FreeOperand(OPND& operand);

// Both free `to` first, which must not be `from`. A transfer leaves `from` empty. A copy is false when memory
// is short, and then lacks its fuzzy number or text.
void TransferOperand(OPND& to, OPND& from);
bool CopyOperand(OPND& to, const OPND& from);

// These replace whatever the operand held.
void SetNumber(OPND& operand, double value);
void SetLogical(OPND& operand, bool value);
void SetError(OPND& operand);

// Makes the operand a fuzzy one, with the crisp value of the number that has been put into its `FzH`.
void MarkFuzzy(OPND& operand);

// False when the value or any point is infinite or not a number.
bool IsFiniteOperand(const OPND& operand);

// Replaces `result` by a copy of the cell's value; it stays empty where there is no cell. Creates no cell.
void CellToOpnd(const SHEET* sheet, int row, int col, OPND& result);

// The cells of a range operand that can have a record. It may hold none: right < left, or bottom < top.
RECT UsedCellsOf(const SHEET* sheet, const OPND& range);

// An operand that is freed when it goes out of scope.
struct ScopedOperand : OPND, NonCopyable {
    ~ScopedOperand() { FreeOperand(*this); }
};
