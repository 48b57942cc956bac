// The dialog of a fuzzy graph, and those behind its buttons. All of them change a working copy.
#pragma once

#include "engine/graphic.h"

// True when the user confirms. Otherwise the copy may be partly changed, and is to be thrown away.
bool EditFuzzyGraph(HWND owner, GRAPHIC& graphic);

// Texts, colours, ticks and fonts. A font is stored as soon as it is chosen.
void EditGraphLabels(HWND owner, FZGRAPH& graph);

// The styles of the eight slots.
void EditGraphLines(HWND owner, FZGRAPH& graph);

// Which cells of the active sheet are plotted, under which names and in which order.
void EditGraphValues(HWND owner, FZGRAPH& graph);
