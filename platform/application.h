// Where the platform layer hands over to the program.
#pragma once

#include "platform/types.h"

// Defined by the program. `commandLine` is the arguments joined by blanks; the result is the exit code.
int WinMain(const NativePath& commandLine);
