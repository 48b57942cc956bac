// Runs Qt's own dialogs in the program's message loop.
#pragma once

#include <QDialog>

#include "platform/types.h"

namespace platform {

// Returns the dialog's result. With `holdProgram` no message is dispatched meanwhile.
int RunQtDialog(QDialog& dialog, HWND owner, bool holdProgram = false);

// How often MessageBeep has been called.
int BeepCount();

}  // namespace platform
