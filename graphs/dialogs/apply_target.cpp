// The graph on a sheet that a dialog's Apply button changes.
#include "graphs/dialogs/apply_target.h"

#include "engine/sheet_window.h"
#include "engine/store.h"
#include "graphs/dialogs/dialog_fields.h"
#include "graphs/host.h"
#include "graphs/objects/fuzzy_graph.h"
#include "resources/ids/commands.h"

// Handles the buttons of a dialog that can change a graph while it stays open. OnApplyButtons has
// the fields read before it closes the dialog or calls `apply`; ChangeLiveGraph looks the graph up
// by window and index on each call, changes it, and then notifies the sheet.
bool ChangeLiveGraph(const ApplyTarget& target, const std::function<void(FZGRAPH&)>& change) {
    FZGRAPH* graph = FuzzyGraphOf(GetGraphic(GetSheet(target.gApplWnd), target.gApplIndx));
    if (!graph) return false;
    change(*graph);
    SheetChanged(target.gApplWnd);
    SendMessage(target.gApplWnd, WM_COMMAND, kCmdGraphicChanged, target.gApplIndx);
    return true;
}

bool OnApplyButtons(HWND hDlg, int id, bool (*read)(HWND hDlg), void (*apply)(HWND hDlg)) {
    if (id == kApplyCancel || id == IDCANCEL) {
        EndDialog(hDlg, IDCANCEL);
        return true;
    }
    if (id != kApplyOk && id != kApplyNow) return false;
    if (!read(hDlg)) return true;
    // Comes after the read, so refused fields do not touch undo.
    SetNoUndo(hwndActive);
    if (id == kApplyOk)
        EndDialog(hDlg, IDOK);
    else
        apply(hDlg);
    return true;
}
