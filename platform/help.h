// The help viewer, which shows the Markdown topics in the help folder beside the program.
#pragma once

#include "platform/types.h"

enum HelpCommand { HELP_CONTENTS, HELP_CONTEXT, HELP_QUIT };

// A topic that cannot be read is reported in a message box.
void WinHelp(HWND owner, HelpCommand command, int context = 0);
