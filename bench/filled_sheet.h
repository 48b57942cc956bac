// The large sheet on which recalculation and the clipboard are timed.
#pragma once

#include <string>

#include "engine/cell_text.h"
#include "platform/text.h"
#include "tests/support/program.h"

// Column A holds numbers or triangles; every other cell is its left neighbour * 1.01 + 1.
inline void FillActiveSheet(int rows, int cols, bool triangles) {
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const std::string text = col > 0     ? "=" + CellAddr(row, col - 1) + "*1.01+1"
                                     : triangles ? Sprintf("=FzTriangle(%d,%d,%d)", row + 1, row + 2, row + 4)
                                                 : std::to_string(row);
            EnterCellText(hwndActive, ActiveSheet(), row, col, text, true);
        }
    }
}
