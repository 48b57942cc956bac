// A window keeps its document's file open, so that nobody else writes to it meanwhile.
#pragma once

#include "engine/sheet_window.h"
#include "platform/file.h"

// Opens the file for the window, which must have none open. A read-only file is shared with everybody.
FileError HoldFile(SheetWindow& window, const HeldFile& wanted);

// The window still knows which file it was.
void ReleaseFile(SheetWindow& window);
