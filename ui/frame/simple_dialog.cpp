/*
 * Ends a dialog on its first command and leaves its initial focus to the system.
 */
#include "ui/frame/simple_dialog.h"

#include "platform/dialog.h"

bool SimpleProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM) {
    if (uMsg == WM_COMMAND) EndDialog(hDlg, static_cast<int>(wParam));
    return uMsg == WM_COMMAND || uMsg == WM_INITDIALOG;
}
