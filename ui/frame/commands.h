// Where every menu command goes.
#pragma once

#include "platform/types.h"

// Carries a command out, or passes it to the edit control or the active worksheet window. `hwnd` is the
// frame.
void CommandHandler(HWND hwnd, int id, LPARAM lParam);
