// Recording a fuzzy graph as a metafile, which sets its own mapping and so fills whatever viewport it is
// played in. The caller deletes the picture. SizeFuzzyGraph and GraphToMFBlock are declared in the host
// files.
#pragma once

#include "graphs/host.h"

// Lays the object's graph out on hDC, sets its `rGraph`, and records it.
HMETAFILE FzGToMFile(HDC hDC, const SHEET* sheet, GRAPHIC* graphic);

// The thumbnail of a template: its axes or its box, and its lines.
HMETAFILE FzGTmplToMFile(const FZGRAPH& theTempl);
