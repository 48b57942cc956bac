// Operands that refer to cells of the sheet: addresses, ranges and defined names.
#include <algorithm>

#include "engine/formula/evaluation.h"
#include "engine/formula/shift_reference.h"
#include "engine/store.h"
#include "engine/text/copy_string.h"

namespace {

// Notes as much of a reference as a sheet can hold.
void AddIDpOn(Evaluation& scan, RefType type, COORD first, COORD last = {}) {
    if (first.row >= kMaxRows || first.col >= kMaxCols) return;
    scan.precedents.push_back(
        {type, first, {std::min(last.col, kMaxCols - 1), std::min(last.row, kMaxRows - 1)}});
}

// Unlike a cell in a range, one that is named alone is created, and when empty reads as a blank.
void ReadCell(Evaluation& scan, int row, int col, OPND& operand) {
    AddIDpOn(scan, RefType::Cell, {col, row});
    if (scan.failure) return;

    const CELL* cell = CreateCell(scan.sheet, row, col);
    CellToOpnd(scan.sheet, row, col, operand);
    if (operand.type == OpndType::Empty) {
        SetNumber(operand, 0);
    } else if (cell->dType == CellType::Text && !operand.TxH) {
        operand.TxH = CopyString(" ");
    }
}

void SetRange(Evaluation& scan, COORD first, COORD last, OPND& operand) {
    AddIDpOn(scan, RefType::Range, first, last);
    operand = {.type = OpndType::Range, .r1 = first.row, .r2 = last.row, .c1 = first.col, .c2 = last.col};
}

std::string WriteRange(const std::optional<RangeAddress>& range) {
    return range ? WriteAddress(range->first) + ':' + WriteAddress(range->last)
                 : std::string(kDeletedReference);
}

}  // namespace

bool ParseRange(Evaluation& scan, OPND& operand) {
    const char* start = scan.text.data();
    std::optional<RangeAddress> range = IsCellRange(scan.text);
    if (!range) return false;

    if (scan.rewrite) {
        range = ShiftRange(*range, *scan.rewrite);
        Rewrite(scan, start, WriteRange(range));
    }
    if (!range || IsLost(range->first) || IsLost(range->last)) {
        FailAs(scan, CellType::RefError);
    } else {
        SetRange(scan, {range->first.col, range->first.row}, {range->last.col, range->last.row}, operand);
    }
    return true;
}

bool ParseCellReference(Evaluation& scan, OPND& operand) {
    std::string_view rest = scan.text;
    std::optional<CellAddress> address = IsCellAddr(rest);
    if (!address || !IsWithinLimits(*address)) return false;
    const char* start = std::exchange(scan.text, rest).data();

    if (scan.rewrite) {
        address = ShiftAddress(*address, *scan.rewrite);
        Rewrite(scan, start, WriteAddress(*address));
    }
    if (IsLost(*address)) {
        FailAs(scan, CellType::RefError);
    } else if (!IsWithinLimits(*address)) {
        Fail(scan, EvalResult::SyntaxError);  // as the new text will when it is next read
    } else {
        ReadCell(scan, address->row, address->col, operand);
    }
    return true;
}

bool ParseName(Evaluation& scan, OPND& operand) {
    const tagQKNAME* name = IsName(scan.sheet, scan.text);
    if (!name) return false;
    if (name->type == RefType::Range) {
        SetRange(scan, {name->c1, name->r1}, {name->c2, name->r2}, operand);
    } else {
        ReadCell(scan, name->r1, name->c1, operand);
    }
    return true;
}
