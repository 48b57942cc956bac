// The format in force at a cell: the cell's own, else its column's, its row's, the sheet's. Styles and
// borders of the row and the column add up. With `Dflt` the cell's own level is passed over.
#pragma once

#include "engine/sheet.h"

Flags<Align> GetCellAlign(const SHEET* sheet, int row, int col, bool Dflt = false);
NMATTR GetCellNumFmt(const SHEET* sheet, int row, int col, bool Dflt = false);
std::int8_t GetCellFont(const SHEET* sheet, int row, int col, bool Dflt = false);
Flags<FontAttr> GetCellFAttr(const SHEET* sheet, int row, int col, bool Dflt = false);
Flags<Border> GetCellBdrFmt(const SHEET* sheet, int row, int col, bool Dflt = false);

// The DrawText flags with which the cell's text is drawn and measured.
UINT GetCellDrawFlags(const SHEET* sheet, int row, int col);

// The font of the face and style in force. A face that the list lacks is face 0.
HFONT CellFont(const SHEET* sheet, int row, int col);
