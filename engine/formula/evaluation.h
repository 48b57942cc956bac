// The state of one scan of a formula, shared by the files of the evaluator.
//
// A scan does not end at the first failure. From there on nothing is computed, but references are still noted
// and rewritten, so that a failed formula follows its cells and recovers when they change. Only text that
// cannot be read stops it.
#pragma once

#include <vector>

#include "engine/formula/evaluator.h"
#include "engine/formula/operators.h"
#include "engine/functions/function_table.h"

constexpr int kMaxPendingOperators = 48;  // over all levels of nesting
constexpr int kMaxNesting = 256;          // of parentheses, signs and calls

// An external reference whose item is more than one cell.
struct ExternalBlock {
    std::string ExtFmla;             // the reference as the formula has it
    int r1Ext, c1Ext, r2Ext, c2Ext;  // the block, relative to the formula's cell
};

struct Evaluation {
    HWND hwnd;
    SHEET* sheet;
    int row, col;
    std::string_view text;  // what is still to be read

    FormulaRewrite* rewrite;  // or null
    const char* written;      // the text before this has been dealt with for the rewrite

    // Operator i stands between operands i and i + 1. A nested expression starts at the top.
    OPND OpAND[kMaxPendingOperators + 1];
    Operator OpTOR[kMaxPendingOperators];
    int OpStk = 0;
    int nesting = 0;
    int openCalls = 0;

    std::optional<CellType> failure;  // the first
    std::vector<DEPEND> precedents;
    Flags<FunctionTrait> traits;
    bool ExtRef = false;  // an external value was asked for
    bool ExtLink = true;  // every one had a live link
    std::optional<ExternalBlock> ExtRange;
};

// Notes a failure, unless there has been one. Within the arguments of a call, whatever it was, the call is
// refused.
void Fail(Evaluation& scan, EvalResult code);

// The same for a failure that shows as it is at any depth.
void FailAs(Evaluation& scan, CellType error);

// Has the rewrite put `replacement` for the text from `start` to the scan's position.
void Rewrite(Evaluation& scan, const char* start, std::string_view replacement);

// What came after an expression. It is left on the text.
enum class Ending { Unreadable, EndOfText, Comma, Parenthesis };

// Reads the expression after the "=", "(" or "," that the text begins with. Ranges are for arguments.
Ending ParseFormula(Evaluation& scan, OPND& result, bool rangeOk);

// These are false when the scan has to stop. The operand must be empty, and means nothing after a failure.
bool ParseOperand(Evaluation& scan, OPND& operand, bool rangeOk);

// Reads the arguments that follow a function's name, and calls it.
bool ParseFunction(Evaluation& scan, const WorksheetFunction& function, OPND& result);

// Each is false, and reads nothing, when the text does not begin with its kind of reference.
bool ParseRange(Evaluation& scan, OPND& operand);
bool ParseCellReference(Evaluation& scan, OPND& operand);
bool ParseName(Evaluation& scan, OPND& operand);
bool ParseExternalReference(Evaluation& scan, OPND& operand);
