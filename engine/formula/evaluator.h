// Evaluating a formula into its cell. A formula has no compiled form: its text is read afresh each time, and
// the same scan can write the text out again with its references moved.
#pragma once

#include <string>
#include <string_view>

#include "engine/sheet.h"

// How the references of a formula are to be moved. An empty shift moves none, which leaves fix-links mode as
// the only change.
struct FormulaRewrite {
    RegionShift shift{};
    bool Paste = false;      // the halves of an address that carry "$" stay
    bool MoveShift = false;  // a range moves only when all of it lies in the shifted cells
    std::string ShftText;    // receives the whole new text, whether or not the formula evaluates
};

struct FormulaOptions {
    bool UpdDpd = false;  // take the cell off its old precedents and register it with the new ones
    bool Check = false;   // while registering, refuse a circular reference
    FormulaRewrite* rewrite = nullptr;
};

struct FormulaOutcome {
    bool evaluated;
    int errpt;              // the characters that had been read when the scan ended
    bool DateFcn, TimeFcn;  // a function that gives a date (a time) was called
};

// Evaluates the cell's text, and stores its type, value, fuzzy number, display text, precedents and clock
// mark. A formula that fails keeps its old value but, like any other, has every reference it could read as a
// precedent. Evaluations may nest.
FormulaOutcome DoFormula(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col,
                         const FormulaOptions& options = {});

// Gives the cell a rewritten text. When memory is short the result is false and the old text stays.
bool SetFormulaText(CELL* cell, std::string_view text);

// While FixLinks is set, external references that match the request go to its new names.
extern bool FixLinks;
extern const tagFIXLINK* fixXLink;
