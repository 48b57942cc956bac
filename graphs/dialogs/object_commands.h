// The commands that change the selected object of a worksheet window in place. Each is false when the
// selection does not qualify or the user cancels.
#pragma once

#include "platform/types.h"

// Orientation, for a three-dimensional graph.
bool OrientFzGrf(HWND hwnd);

// Aspect Ratios, for any fuzzy graph.
bool AspectFzGrf(HWND hwnd);

// Resize Object.
bool ScaleGraphic(HWND hwnd);

// Bring to Front and Send to Back.
bool OrderGraphic(HWND hwnd, bool toTop);
