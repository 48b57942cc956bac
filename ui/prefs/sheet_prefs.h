// The dialogs for the preferences that belong to one sheet.
#pragma once

#include "platform/types.h"

// `wParam` is the command: Logical Values, Fuzzification or Functions.
void SetPrefs(HWND hwnd, WPARAM wParam);
