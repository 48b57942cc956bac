// One cell record: what it is, and copying and freeing what it owns.
#include "engine/store.h"
#include "engine/text/copy_string.h"
#include "fuzzy/gmem.h"

namespace {

// Tells whether a cell holds a formula, and copies or frees the strings and the fuzzy number it
// owns. CopyCellContents empties the target before CopyOwnedParts fills it, and empties it again
// if a part cannot be copied. KillCell frees the contents the same way, then the links, the
// dependencies and the record itself.
bool IsFormulaResult(const CELL* cell) {
    switch (cell->dType) {
        case CellType::FormulaNumber:
        case CellType::FormulaFuzzy:
        case CellType::FormulaText:
        case CellType::FormulaLogical: return true;
        default: return IsCellError(cell) && cell->dType != CellType::RefError;
    }
}

bool CopyOwnedParts(CELL* to, const CELL* from) {
    if (from->TxH && !(to->TxH = CopyString(from->TxH))) return false;
    if (from->RsH && !(to->RsH = CopyString(from->RsH))) return false;
    return !IsValidFuzNum(from->FzH) || !Failed(FuzMov(from->FzH, &to->FzH));
}

}  // namespace

bool IsCellFormula(const CELL* cell) {
    if (!cell || !cell->TxH || cell->TxH[0] != '=') return false;
    // A text such as =A1 is enough by itself; a lone = or one starting with == counts only if
    // dType records a formula's result.
    return (cell->TxH[1] != '\0' && cell->TxH[1] != '=') || IsFormulaResult(cell);
}

void KillCellContents(CELL* cell) {
    cell->TxH = ChkFree(cell->TxH, "KillCellContents \t CellP->TxH");
    cell->RsH = ChkFree(cell->RsH, "KillCellContents \t CellP->RsH");
    cell->FzH = KillFuzNum(cell->FzH);
}

bool CopyCellContents(CELL* to, const CELL* from) {
    // `to` and `from` must be different cells, since the target's parts are freed before the
    // source is read.
    KillCellContents(to);
    const bool copied = CopyOwnedParts(to, from);
    if (!copied) KillCellContents(to);
    to->dType = copied ? from->dType : CellType::Text;
    to->value = copied ? from->value : 0;
    to->TxL = from->TxL;
    to->RsL = from->RsL;
    return copied;
}

CELL* KillCell(CELL* cell) {
    if (!cell) return nullptr;
    KillCellContents(cell);
    ChkFree(cell->SLkH, "KillCell \t CellP->SLkH");
    ChkFree(cell->IDpOnH, "KillCell \t CellP->IDpOnH");
    KillPositions(cell->DpOnMeH, "KillCell \t CellP->DpOnMeH");
    return ChkFree(cell, "KillCell \t CellP");
}
