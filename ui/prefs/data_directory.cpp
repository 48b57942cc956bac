// The dialogs for choosing and for making a directory.
#include "ui/prefs/data_directory.h"

#include "platform/common_dialogs.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/ids/prefs.h"
#include "ui/prefs/general_prefs.h"

namespace {

// Any result without a case of its own gets the unspecified error, so the text is never null.
const char* Describe(DirectoryResult result) {
    switch (result) {
        case DirectoryResult::Created: return "New directory created successfully.";
        case DirectoryResult::Exists:
            return "A file, directory or device already exists at the specified path.";
        case DirectoryResult::PathNotFound:
            return "The specified path is invalid.  (Did you try to create more than one level?)";
        default: return "Directory creation failed (unspecified error).";
    }
}

// Reports success and failure alike and leaves the dialog open, so that the user can correct the
// path or make another directory.
void CreateTypedDirectory(HWND hDlg) {
    const DirectoryResult result = MakeDirectory(ToUtf8(GetDlgItemText(hDlg, kNewDirectoryEdit)));

    // An empty caption would read "Error".
    MessageBox(hDlg, Describe(result), " ",
               result == DirectoryResult::Created ? MB_ICONEXCLAMATION : MB_ICONHAND);
}

bool NewDirectoryProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            // The state is the caller's start path. It is const and only fills the field; what the
            // user types is not handed back.
            SetDlgItemText(hDlg, kNewDirectoryEdit, FromUtf8(DialogState<const NativePath>(hDlg)));
            FocusDlgItem(hDlg, kNewDirectoryEdit);
            // An empty selection at the end puts the caret behind the path, ready for a name to be
            // added.
            EditSetSel(GetDlgItem(hDlg, kNewDirectoryEdit), kEndOfText, kEndOfText);
            // False keeps the focus that was set above; true would let the system choose it.
            return false;
        case WM_COMMAND:
            if (wParam == IDOK) CreateTypedDirectory(hDlg);
            if (wParam == IDCANCEL) EndDialog(hDlg, IDCANCEL);
            return true;
        default: return false;
    }
}

}  // namespace

bool GetWorkingDir(HWND owner) {
    const std::optional<NativePath> chosen = ChooseDirectory(owner, "Choose a Data Directory", DataDir);
    if (!chosen) return false;
    DataDir = *chosen;
    // "/data/" becomes "/data", while the size test keeps the root "/" from becoming empty.
    if (DataDir.size() > 1 && DataDir.back() == '/') DataDir.pop_back();
    // StopProgram saves the preferences when this is set.
    DataDirChanged = true;
    return true;
}

void NewDirectory(HWND owner, const NativePath& start) {
    RunDialog(kNewDirectoryDialog, owner, NewDirectoryProc, start);
}
