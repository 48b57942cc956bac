// The dialog that shows the gallery, one group at a time.
#pragma once

#include "engine/graphic.h"

// Opens the gallery for a graph of the active sheet, and gives the template that the user picks, or null.
// With `edit` nothing is picked: the user changes the gallery, and may store the graph in it.
const FZGRAPH* RunGallery(HWND owner, const FZGRAPH& graph, bool edit);
