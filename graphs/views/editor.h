// The window in which a fuzzy number is reshaped by its points.
#pragma once

#include "engine/attr.h"
#include "fuzzy/fuznum.h"

// To be registered with CS_DBLCLKS, the arrow cursor and the window colour.
constexpr const char* kFzAdjustClass = "FzAdjust";
LRESULT FzAdjWndProc(HWND hWnd, UINT wMessage, WPARAM wParam, LPARAM lParam);

// Runs the editor over the disabled frame, on a valid number that it changes in place whatever the outcome.
// True when the user accepted the changes, which only an `Alterable` editor offers.
bool RunFzAdjust(FuzNum* number, const NMATTR& format, bool Alterable);
