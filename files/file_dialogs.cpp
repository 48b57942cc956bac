// The questions of the file commands: which file to open, where to save, and two that take Yes or No.
#include <algorithm>

#include "engine/sheet_window.h"
#include "files/documents.h"
#include "platform/common_dialogs.h"
#include "platform/dialog.h"
#include "platform/mdi.h"
#include "platform/message_box.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "resources/ids/files.h"
#include "resources/ids/strings.h"
#include "ui/frame/simple_dialog.h"
#include "ui/host.h"

namespace {

// The list's last character ends each description and each pattern.
std::vector<FileFilter> SplitFilters(std::string_view list) {
    // For "Sheets|*.FZS|" the separator is '|', giving one filter with the description "Sheets"
    // and the pattern "*.FZS".
    const char separator = list.empty() ? '\0' : list.back();
    const auto takeField = [&] {
        const std::string field(list.substr(0, list.find(separator)));
        // The separator goes along with the field. With an odd number of fields the list is
        // already used up when the last pattern is taken; that pattern is empty, and min keeps the
        // removal within the list.
        list.remove_prefix(std::min(field.size() + 1, list.size()));
        return field;
    };
    std::vector<FileFilter> filters;
    while (!list.empty()) filters.push_back({.description = takeField(), .patterns = takeField()});
    return filters;
}

// In both, Yes is IDOK and No is IDCANCEL, so that Escape answers No.
constexpr DLGPROC ExtRefDlgProc = SimpleProc;

bool RvrtDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // SimpleProc still gets this message afterwards, so the path is added to its own set-up and
    // does not replace it.
    if (message == WM_INITDIALOG)
        SetDlgItemText(dialog, kIdRevertPath, DialogState<std::string_view>(dialog));
    return SimpleProc(dialog, message, wParam, lParam);
}

}  // namespace

void ReadFile(HWND hwnd) {
    const std::optional<ChosenFile> chosen =
        GetOpenFileName({.owner = hwnd,
                         .filters = SplitFilters(LoadString(kStrFileFilters)),
                         .file = LoadString(kStrFilePattern),
                         .defaultExtension = LoadString(kStrExtension)});
    if (!chosen) return;
    // A file that has a window is brought to the front and not loaded again; the read-only choice
    // from the dialog is then unused.
    if (const HWND open = AlreadyOpen(chosen->path)) {
        MessageBeep();
        MDIActivate(hwndMDIClient, open);
    } else {
        AddFile(chosen->path, chosen->readOnly);
    }
}

// Gives the window a new path but writes no file. False means that there is no such window or that
// the user cancelled, and in both cases nothing has changed.
bool ChangeFile(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return false;
    // An untitled or read-only document starts from the general pattern, so its present name is
    // not offered as the place to save.
    const bool needsNewName = window->flags.Any(SheetFlag::Untitled | SheetFlag::ReadOnly);
    const std::optional<ChosenFile> chosen =
        GetSaveFileName({.owner = hwnd,
                         .file = needsNewName ? LoadString(kStrFilePattern) : window->path,
                         .defaultExtension = LoadString(kStrExtension)});
    if (!chosen) return false;
    // Path, read-only flag and title change together: WindowOfFile searches by the path and
    // AlreadyOpen also by the title.
    window->path = chosen->path;
    window->flags.Set(SheetFlag::ReadOnly, chosen->readOnly);
    SetWindowText(hwnd, FromUtf8(chosen->path));
    return true;
}

bool RevertOk(HWND hwnd, std::string_view pFile) {
    // The type of `pFile` must stay the one that RvrtDlgProc names in DialogState, since that is
    // how the path gets to the dialog.
    return RunDialog(kRevertDialog, hwnd, RvrtDlgProc, pFile) == IDOK;
}

bool ExtRefOk(HWND hwnd) {
    return DialogBoxParam(kUpdateLinksDialog, hwnd, ExtRefDlgProc) == IDOK;
}
