// Storing what a client pokes into a document. A poke records no undo step and does not respect locked
// ranges. Each is false when the data was not stored.
#pragma once

#include "links/server/items.h"
#include "platform/bytes.h"

// As if it were typed.
bool PokeCellText(ByteView data, HWND hwndTopic, COORD position);

// Rows of fields, repeated to fill the range, which must be a whole multiple of their shape.
bool PokeRangeText(ByteView data, HWND hwndTopic, const CellItem& item);

// One "Tarvo_Cell" record, which becomes the cell's result. The entered text stays.
bool PokeCellData(ByteView data, HWND hwndTopic, COORD position);
