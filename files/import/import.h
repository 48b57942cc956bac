// Reading the files of other programs into a new, untitled sheet. Formulas are evaluated once, in file order,
// and the sheet is left to manual calculation.
#pragma once

#include <string_view>

#include "platform/types.h"

// Asks before a file of this type, "SYLK" or "TEXT", is converted.
bool WarnConvert(HWND hwnd, std::string_view Ftype);

// False after a failure or a cancellation; the caller then destroys the window. With `Quiet`, a file that
// cannot be read is not reported.
bool LoadSYLK(HWND hwnd, const NativePath& pName, bool Quiet);
bool LoadTEXT(HWND hwnd, const NativePath& pName, bool Quiet);
