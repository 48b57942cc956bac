#include "ui/sheet/geometry.h"

#include <cstdlib>

int GetRowHt(const SHEET* sheet, int row) {
    return row >= 0 && row < sheet->Rows ? std::abs(sheet->hRHt[row]) : sheet->StdRowHt;
}

int GetColWd(const SHEET* sheet, int col) {
    return col >= 0 && col < sheet->Cols ? std::abs(sheet->hCWd[col]) : sheet->StdColWd;
}
