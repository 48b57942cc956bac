// The question before an import.
#include "engine/host.h"
#include "files/import/import.h"
#include "platform/dialog.h"
#include "resources/ids/import.h"
#include "ui/frame/simple_dialog.h"

namespace {

bool ConvWarnProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetDlgItemText(dialog, kIdConvertText, DialogState<std::string>(dialog));
    return SimpleProc(dialog, message, wParam, lParam);
}

}  // namespace

// The frame is blocked even without an owner, since the window that will take the file exists already.
bool WarnConvert(HWND hwnd, std::string_view Ftype) {
    std::string text = "Converted " + std::string(Ftype) + " format file will";
    return RunDialog(kConvertDialog, hwnd ? hwnd : hwndFrame, ConvWarnProc, text) == IDOK;
}
