// Dividing a sheet into pages. FixPageBreaks, FixPrintArea and KillPrintSU are in engine/host.h.
#pragma once

#include "engine/sheet.h"

// The Repaginate command. It lets messages through, so afterwards the window may have another sheet, or
// be gone.
void AdjustPageBreaks(HWND hwnd);

// Whether a page starts at that row or column; with `UserOnly`, whether the user set a break there.
bool IsRowPgBreak(const SHEET* sheet, int row, bool UserOnly);
bool IsColPgBreak(const SHEET* sheet, int col, bool UserOnly);

// A deep copy; null for null, and when memory is short.
tagPRINTSU* CopyPrintSU(const tagPRINTSU* setup);
