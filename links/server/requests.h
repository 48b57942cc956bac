// The data of a document's items. These only read: nothing is evaluated, so they may run inside an
// evaluation.
#pragma once

#include "links/server/items.h"
#include "platform/dde.h"

// The text and its NUL.
Bytes TextAnswer(std::string_view text);

Bytes RequestCellText(const SHEET* sheet, COORD position);

// Tabs between the cells of a row, CR LF between rows. A text too long for one block is "?".
Bytes RequestRangeText(const SHEET* sheet, const CellItem& item);

// The shape, and then a "Tarvo_Cell" record for each position.
DdeAnswer RequestCellData(const SHEET* sheet, COORD position);
DdeAnswer RequestRangeData(const SHEET* sheet, const CellItem& item);

// Only a fuzzy graph has a picture to give.
DdeAnswer RequestGraphic(HWND hwndTopic, SHEET* sheet, int gIndx);
