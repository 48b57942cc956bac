// The procedure of a dialog that has only buttons to work.
#pragma once

#include "platform/types.h"

// Any command ends the dialog, with its id as the result.
bool SimpleProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
