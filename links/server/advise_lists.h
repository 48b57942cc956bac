// The advise loops that cells and objects carry, so that a change finds its followers. Posting and parking
// them are declared in engine/host.h, and moving those of objects in files/host.h.
#pragma once

#include "links/server/items.h"
#include "platform/dde.h"

// Note the start, or with `Link` false the stop, of the transaction's loop. Starts are counted. A start
// creates the cells that are missing, and is false when it cannot be noted.
bool LinkCell(const DdeTransaction& loop, bool Link, SHEET* sheet, const CellItem& item);
bool LinkGraphic(const DdeTransaction& loop, bool Link, SHEET* sheet, int gIndx);
