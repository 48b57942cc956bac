// The dialog for the lengths of a graph's axes, and the thickness and separation of its slabs.
#include "graphs/dialogs/aspect_dialog.h"

#include <algorithm>

#include "graphs/dialogs/dialog_fields.h"

namespace {

// Edits four whole numbers of a graph in a copy that lives as long as AskAspect runs. The dialog
// procedure reaches that copy through DialogState, and ReadAspect fills it from the fields. Apply
// then writes it to the live graph, while Ok hands it back for the caller to store with
// SetGraphAspect. Cancel gives nullopt but does not take back an earlier Apply.
struct AspectEdit {
    GraphAspect aspect;
    bool is3D;
    ApplyTarget target;
};

// Both limits are allowed: an axis of 10 or 1000 passes, 9 or 1001 is refused.
constexpr NumberField<GraphAspect> kFields[] = {
    {kAspectXRange, &GraphAspect::xRange, 10, 1000, "Invalid X Axis Range Specified"},
    {kAspectYRange, &GraphAspect::yRange, 10, 1000, "Invalid Y Axis Range Specified"},
    {kAspectThickness, &GraphAspect::zThick, 0, 100, "Invalid Line Thickness Specified"},
    {kAspectSeparation, &GraphAspect::zSep, 0, 100, "Invalid Line Separation Specified"},
};

void OnInit(HWND hDlg) {
    const AspectEdit& edit = DialogState<AspectEdit>(hDlg);
    ShowNumberFields(hDlg, kFields, edit.aspect);
    EnableDlgItems(hDlg, {kAspectThickness, kAspectThicknessLabel, kAspectSeparation, kAspectSeparationLabel},
                   edit.is3D);
    // A null window turns the button off, so ApplyAspect is not reached by it without a target.
    EnableDlgItem(hDlg, kApplyNow, edit.target.gApplWnd);
}

bool ReadAspect(HWND hDlg) {
    return ReadNumberFields(hDlg, kFields, DialogState<AspectEdit>(hDlg).aspect);
}

void ApplyAspect(HWND hDlg) {
    const AspectEdit& edit = DialogState<AspectEdit>(hDlg);
    // The slot count comes from the live graph, not from the one the dialog was opened with.
    ChangeLiveGraph(edit.target, [&](FZGRAPH& graph) { SetGraphAspect(graph, edit.aspect, graph.nLines); });
}

bool FzGrfAspectProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: OnInit(hDlg); return true;
        case WM_COMMAND: return OnApplyButtons(hDlg, wParam, ReadAspect, ApplyAspect);
        default: return false;
    }
}

}  // namespace

std::optional<GraphAspect> AskAspect(HWND owner, const FZGRAPH& graph, const ApplyTarget& target) {
    AspectEdit edit{
        {graph.xRange, graph.yRange, graph.zThick, graph.zSep}, graph.attr.Any(GraphAttr::ThreeD), target};
    if (RunDialog(kAspectDialog, owner, FzGrfAspectProc, edit) != IDOK) return std::nullopt;
    return edit.aspect;
}

void SetGraphAspect(FZGRAPH& graph, const GraphAspect& aspect, int slots) {
    graph.xRange = aspect.xRange;
    graph.yRange = aspect.yRange;
    graph.zThick = aspect.zThick;
    graph.zSep = aspect.zSep;
    // Overwrites whatever thickness and separation the single slots had.
    std::fill_n(graph.thick, slots, aspect.zThick);
    std::fill_n(graph.sep, slots, aspect.zSep);
}
