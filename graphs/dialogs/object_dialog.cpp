// Printing, size and border of an object.
#include "graphs/dialogs/object_dialog.h"

#include "graphs/dialogs/dialog_fields.h"

namespace {

// Shows and reads the controls for an object's printing, size and border. One table ties check
// boxes to attributes and another ties edits to numbers, so showing and reading work from the same
// pairs. The picture dialog uses these functions on its state, and other dialogs with the same
// controls can call them directly.
constexpr FlagBox<GraphicAttr> kBoxes[] = {
    {kObjectDontPrint, GraphicAttr::NotPrinted},
    {kObjectDefaultSize, GraphicAttr::DefaultSize},
    {kObjectBorder, GraphicAttr::Border},
};

constexpr NumberField<GRAPHIC> kFields[] = {
    {kObjectWidth, &GRAPHIC::bWidth, 0, kMaxStoredNumber, "Invalid Border Width Specified"},
    {kObjectInset, &GRAPHIC::bInset, 0, kMaxStoredNumber, "Invalid Border Inset Specified"},
};

bool GraphicDefProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    GRAPHIC& graphic = DialogState<GRAPHIC>(hDlg);
    if (message == WM_INITDIALOG) ShowObjectControls(hDlg, graphic);
    // Only commands go further; of the other messages, the initial one alone counts as handled.
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    // A click on the border box falls through to the OK and Cancel handling, which decides the
    // return value.
    if (wParam == kObjectBorder) EnableBorderFields(hDlg);
    return OnOkOrCancel(hDlg, wParam, [&] { return ReadObjectControls(hDlg, graphic); });
}

}  // namespace

void ShowObjectControls(HWND hDlg, const GRAPHIC& graphic) {
    ShowFlagBoxes(hDlg, kBoxes, graphic.attr);
    ShowNumberFields(hDlg, kFields, graphic);
    EnableBorderFields(hDlg);
}

void EnableBorderFields(HWND hDlg) {
    EnableDlgItems(hDlg, {kObjectWidth, kObjectWidthLabel, kObjectInset, kObjectInsetLabel},
                   IsDlgButtonChecked(hDlg, kObjectBorder));
}

bool ReadObjectControls(HWND hDlg, GRAPHIC& graphic) {
    // The attributes start from none, so one without a box here, such as NewGraph, does not
    // survive the read.
    graphic.attr = {};
    ReadFlagBoxes(hDlg, kBoxes, graphic.attr);
    return ReadNumberFields(hDlg, kFields, graphic);
}

// The fields are read straight into graphic, so pass a copy and drop it when this returns false.
bool EditPicture(HWND owner, GRAPHIC& graphic) {
    return RunDialog(kPictureDialog, owner, GraphicDefProc, graphic) == IDOK;
}
