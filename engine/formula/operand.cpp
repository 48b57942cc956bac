/*
 * Manages the values that evaluation passes around: who owns them, how they change type and how
 * they are read from cells. An operand owns its text and fuzzy number, so the setters free the old
 * content first. TransferOperand moves ownership, while CopyOperand and CellToOpnd make copies
 * that can be freed apart from their source.
 */
#include "engine/formula/operand.h"

#include <algorithm>
#include <cmath>

#include "engine/store.h"
#include "engine/text/copy_string.h"
#include "fuzzy/fuzstats.h"

void FreeOperand(OPND& operand) {
    if (operand.TxH) ChkFree(operand.TxH, "FreeOperand \t Opnd->TxH");
    if (operand.FzH) KillFuzNum(operand.FzH);
    // Clearing the pointers makes a second call harmless, as when a scoped operand has been freed
    // early.
    InitOperand(operand);
}

void TransferOperand(OPND& to, OPND& from) {
    FreeOperand(to);
    to = std::exchange(from, {});
}

bool CopyOperand(OPND& to, const OPND& from) {
    FreeOperand(to);
    // For a moment `to` holds the pointers of `from`. Both are replaced below, or the two operands
    // would free the same memory.
    to = from;
    to.FzH = nullptr;
    if (from.FzH) FuzMov(from.FzH, &to.FzH);
    to.TxH = CopyString(from.TxH);
    return (to.FzH || !from.FzH) && (to.TxH || !from.TxH);
}

void SetNumber(OPND& operand, double value) {
    FreeOperand(operand);
    operand.type = OpndType::Number;
    operand.value = value;
}

void SetLogical(OPND& operand, bool value) {
    SetNumber(operand, value ? 1 : 0);
    operand.type = OpndType::Logical;
}

void SetError(OPND& operand) {
    FreeOperand(operand);
    operand.type = OpndType::Error;
}

void MarkFuzzy(OPND& operand) {
    // Only the text is freed here, since FzH already holds the new number.
    if (operand.TxH) operand.TxH = ChkFree(operand.TxH, "MarkFuzzy \t Opnd->TxH");
    operand.type = OpndType::Fuzzy;
    operand.value = Crisp(operand.FzH);
}

bool IsFiniteOperand(const OPND& operand) {
    // An operand without points is judged by its value alone.
    return std::isfinite(operand.value) &&
           std::ranges::all_of(PointsOf(operand.FzH), [](const MShipPt& point) {
               return std::isfinite(point.Value) && std::isfinite(point.MShip);
           });
}

void CellToOpnd(const SHEET* sheet, int row, int col, OPND& result) {
    FreeOperand(result);
    const CELL* cell = GetCellPointer(sheet, row, col);
    if (!cell) return;

    // The value that a failed formula keeps depends on its past, so it must not reach other formulas.
    if (IsCellError(cell)) return SetError(result);

    switch (cell->dType) {
        case CellType::Number:
        case CellType::FormulaNumber: result.type = OpndType::Number; break;
        case CellType::Logical:
        case CellType::FormulaLogical: result.type = OpndType::Logical; break;
        case CellType::Fuzzy:
        case CellType::FormulaFuzzy:
            // A failed copy becomes an error, so a fuzzy operand does not lack its number.
            result.type = Failed(FuzMov(cell->FzH, &result.FzH)) ? OpndType::Error : OpndType::Fuzzy;
            break;
        case CellType::Text:
        case CellType::FormulaText:
            result.type = OpndType::Text;
            // For a formula, TxH is the formula itself, so its result is taken from RsH even when
            // that is null. A plain text cell falls back on TxH.
            result.TxH =
                CopyString(cell->RsH || cell->dType == CellType::FormulaText ? cell->RsH : cell->TxH);
            break;
        default: return;
    }
    result.value = cell->value;
}

RECT UsedCellsOf(const SHEET* sheet, const OPND& range) {
    // RECT takes columns before rows: left, top, right, bottom. With a last used column of 20,
    // columns 5 to 900 become 5 to 20, and columns 50 to 60 become 50 to 20, which holds no cell.
    return {std::max(range.c1, 0), std::max(range.r1, 0), std::min(range.c2, sheet->BotRight.col),
            std::min(range.r2, sheet->BotRight.row)};
}
