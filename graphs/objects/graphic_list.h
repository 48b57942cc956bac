// The slots and the drawing order of a sheet's objects. RemoveGraph is declared in engine/host.h.
#pragma once

#include "graphs/host.h"

// Stores an object in the first free slot, beneath all others, and returns the slot. When memory is short the
// result is -1, the sheet is as it was and the object is still the caller's.
int AppendGraph(SHEET* sheet, GRAPHIC* graphic);

// Puts an edited copy in the place of object gIndx, whose advise loops and cells it takes over.
void ReplaceGraph(SHEET* sheet, int gIndx, GRAPHIC* graphic);

// Moves an object to the top or the bottom of the drawing order.
void MoveGraphToEnd(SHEET* sheet, int gIndx, bool toTop);
