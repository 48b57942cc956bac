// The dialog that scales an object.
#include "graphs/dialogs/resize_dialog.h"

#include "graphs/dialogs/dialog_fields.h"

namespace {

// Asks for a horizontal and a vertical scale, each from 10 to 1000 percent, and gives them back
// only on OK. The dialog works directly on the parameter of AskScale, which is a copy, so
// cancelled input never reaches the caller.
constexpr NumberField<ObjectScale> kFields[] = {
    {kResizeX, &ObjectScale::xScale, 10, 1000, "Invalid X Scale Percentage Specified"},
    {kResizeY, &ObjectScale::yScale, 10, 1000, "Invalid Y Scale Percentage Specified"},
};

bool GrfScaleProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    ObjectScale& scale = DialogState<ObjectScale>(hDlg);
    if (message == WM_INITDIALOG) ShowNumberFields(hDlg, kFields, scale);
    // Showing the numbers above does not end the handling; this line reports the initial message
    // as handled.
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    return OnOkOrCancel(hDlg, wParam, [&] { return ReadNumberFields(hDlg, kFields, scale); });
}

}  // namespace

std::optional<ObjectScale> AskScale(HWND owner, ObjectScale scale) {
    if (RunDialog(kResizeDialog, owner, GrfScaleProc, scale) != IDOK) return std::nullopt;
    return scale;
}
