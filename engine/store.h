// Making, growing and freeing sheets and their cells. A cell record keeps its address while the grid grows.
#pragma once

#include <memory>

#include "engine/sheet.h"

// The grid grows in steps of this many rows or columns, which is also its least size.
constexpr int kGridStep = 8;

// The standard sizes that the default font gives, and every new sheet takes.
extern int OldStdRowHt, OldStdColWd;

// Sets those two from DfFont.
void MeasureStandardSizes();

// An empty sheet of the least size, or null. The caller sets `Owner`.
SHEET* NewSheet();

// Accepts null, a partly built sheet and a snapshot without a grid. Returns null.
SHEET* KillSheet(SHEET* sheet);

// Frees every graphic object, the slots and the drawing order. The cells keep their entries for the graphs.
void KillSheetGraphics(SHEET* sheet);

// Makes (row, col) fit the grid. After a failure the user has been told, and the sheet is as it was.
bool GrowSheet(SHEET* sheet, int row, int col);

// Gives every row of the grid its array of cells, where that is missing.
bool SupplyRowArrays(SHEET* sheet);

// Tells the user that something would lie beyond the last row or column.
void ReportGridLimit();

// Null for an empty cell and for any position outside the grid. Never creates.
inline CELL* GetCellPointer(const SHEET* sheet, int row, int col) {
    if (!sheet || !sheet->Cells || row < 0 || row >= sheet->Rows || col < 0 || col >= sheet->Cols)
        return nullptr;
    return sheet->Cells[row] ? sheet->Cells[row][col] : nullptr;
}

// The record at (row, col), made when it is missing; null when that fails.
CELL* CreateCell(SHEET* sheet, int row, int col);

// Frees a record and all it owns. Returns null, for the grid slot.
CELL* KillCell(CELL* cell);

// Frees the entered text, the display text and the fuzzy number, and nothing else.
void KillCellContents(CELL* cell);

// Replaces the type, the value and those three by copies of another cell's. When memory is short the cell is
// left empty.
bool CopyCellContents(CELL* to, const CELL* from);

// Holds a record that is on no sheet, or none.
struct CellKiller {
    void operator()(CELL* cell) const { KillCell(cell); }
};
using ScopedCell = std::unique_ptr<CELL, CellKiller>;

// Raises `BotRight` to take in (row, col).
void ExtendUsedArea(SHEET* sheet, int row, int col);

// The cells from A1 to `BotRight`.
constexpr RECT UsedArea(const SHEET* sheet) {
    return {0, 0, sheet->BotRight.col, sheet->BotRight.row};
}

// Calls visit(cell, row, col) for each record in a rectangle, row by row. The visitor may create cells, and
// free the one it was given.
template <typename Visitor>
void ForEachCell(const SHEET* sheet, const RECT& cells, Visitor visit) {
    const std::optional<RECT> area = MyIntersectRect(cells, UsedArea(sheet));
    if (!area) return;
    for (int row = area->top; row <= area->bottom; ++row) {
        for (int col = area->left; col <= area->right; ++col) {
            if (CELL* cell = GetCellPointer(sheet, row, col)) visit(cell, row, col);
        }
    }
}

// Marks the window's document as changed since it was saved.
void SheetChanged(HWND hwnd);
