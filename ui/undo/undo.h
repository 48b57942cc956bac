// The one undo step of a worksheet window. SetUndo and SetNoUndo are declared in engine/host.h.
#pragma once

#include "engine/host.h"

// The Undo command, which is Redo the next time. False without a step, or when it failed.
bool UndoSheet(HWND hwnd);

// Drops the step of every worksheet window.
void SetAllNoUndo();
