// The modeless dialog with a progress bar, for long imports. There is one at a time.
//
// The caller sets SMax and SCur and calls ShowStatus. While it works it raises SCur, calls RepaintStatus,
// passes pending messages through IsDialogMessage and watches SCancel. At the end it destroys StsWnd.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/types.h"

extern HWND StsWnd;  // null when there is no dialog
extern std::int64_t SCur, SMax;
extern bool SCancel;

// Returns StsWnd. `cancel` enables the Cancel button.
HWND ShowStatus(HWND hWnd, std::string_view caption, bool cancel);

// Shows the present SCur at once.
void RepaintStatus();
