// The Paste Function command.
#pragma once

#include "platform/types.h"

// Lets the user pick a function and puts a call of it into the edit pane. Returns the function's index in
// FuncList, or a negative number when none was picked.
int PasteFunction(HWND hwnd);
