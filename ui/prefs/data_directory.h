// Choosing the data directory. No command offers this.
#pragma once

#include "platform/types.h"

// Sets DataDir, unless the user cancels.
bool GetWorkingDir(HWND owner);

// Lets the user make directories, starting from a path.
void NewDirectory(HWND owner, const NativePath& start);
