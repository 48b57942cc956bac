// The dialog of a fuzzy graph, from which all the others are reached.
#include "graphs/dialogs/aspect_dialog.h"
#include "graphs/dialogs/dialog_fields.h"
#include "graphs/dialogs/graph_dialogs.h"
#include "graphs/dialogs/object_dialog.h"
#include "graphs/dialogs/orientation_dialog.h"
#include "graphs/gallery/gallery_dialog.h"
#include "graphs/gallery/graph_template.h"
#include "graphs/render/view_case.h"
#include "platform/text.h"
#include "ui/format/format_commands.h"

namespace {

// Runs the main dialog directly on the GRAPHIC that the caller passes in, which each handler finds
// again through DialogState. The buttons for gallery, labels, lines, values, orientation and
// aspect work on the same graph, and what they change stays there at once. The limits wait for OK,
// when ReadGraph checks and stores them. Cancel restores nothing, so the caller has to drop the
// record unless EditFuzzyGraph returns true.
constexpr FlagBox<GraphAttr> kBoxes[] = {
    {kGraphThreeD, GraphAttr::ThreeD},
    {kGraphLegend, GraphAttr::Legend},
    {kGraphManual, GraphAttr::ManualLimits},
};

FZGRAPH& EditedGraph(HWND hDlg) {
    return *DialogState<GRAPHIC>(hDlg).pGraph;
}

// ReadLimit compares a field with this same text to see whether it was edited, so showing and
// comparing must share one format. 1234567 becomes 1.23457e+06.
std::string LimitText(double limit) {
    return Sprintf("%g", limit);
}

void EnableLimitFields(HWND hDlg) {
    EnableDlgItems(hDlg, {kGraphMinimum, kGraphMinimumLabel, kGraphMaximum, kGraphMaximumLabel},
                   IsDlgButtonChecked(hDlg, kGraphManual));
}

// The graph takes it at once, since the dialogs behind the buttons depend on it.
void SetThreeD(HWND hDlg, bool threeD) {
    EditedGraph(hDlg).attr.Set(GraphAttr::ThreeD, threeD);
    CheckDlgButton(hDlg, kGraphThreeD, threeD);
    EnableDlgItem(hDlg, kGraphOrientation, threeD);
}

void OnInit(HWND hDlg) {
    const FZGRAPH& graph = EditedGraph(hDlg);
    ShowObjectControls(hDlg, DialogState<GRAPHIC>(hDlg));
    ShowFlagBoxes(hDlg, kBoxes, graph.attr);
    // Automatic has no flag of its own: it is the opposite of ManualLimits, which kBoxes shows.
    CheckDlgButton(hDlg, kGraphAutomatic, !graph.attr.Any(GraphAttr::ManualLimits));
    SetDlgItemText(hDlg, kGraphMinimum, LimitText(graph.MinX));
    SetDlgItemText(hDlg, kGraphMaximum, LimitText(graph.MaxX));
    EnableLimitFields(hDlg);
    // Writes back the flag that the graph already has; the call is there for the Orientation
    // button, which follows it.
    SetThreeD(hDlg, graph.attr.Any(GraphAttr::ThreeD));
}

// A field shows only six digits, so one that was left alone keeps its exact number.
std::optional<double> ReadLimit(HWND hDlg, int id, double old, const char* refusal) {
    const std::string text = GetDlgItemText(hDlg, id);
    // An old limit of 0.123456789 is shown as 0.123457. If that text is still there the result is
    // the old number with all its digits; if it now reads 0.1235, the text is parsed.
    const std::optional<double> limit = text == LimitText(old) ? old : ParseDouble(text);
    if (!limit) RefuseField(hDlg, id, refusal);
    return limit;
}

bool ReadGraph(HWND hDlg) {
    FZGRAPH& graph = EditedGraph(hDlg);
    if (!ReadObjectControls(hDlg, DialogState<GRAPHIC>(hDlg))) return false;
    const auto min = ReadLimit(hDlg, kGraphMinimum, graph.MinX, "Invalid Minimum Specified");
    if (!min) return false;
    const auto max = ReadLimit(hDlg, kGraphMaximum, graph.MaxX, "Invalid Maximum Specified");
    if (!max) return false;
    // Written as a negation so that NaN is refused along with equal or reversed limits. With
    // automatic limits the pair is stored unchecked.
    if (IsDlgButtonChecked(hDlg, kGraphManual) && !(*min < *max)) {
        RefuseField(hDlg, kGraphMinimum, "Invalid Limits Specified");
        return false;
    }
    // Stored after both limits have passed, so a refusal leaves the old pair, against which the
    // next attempt compares the texts.
    graph.MinX = *min;
    graph.MaxX = *max;
    ReadFlagBoxes(hDlg, kBoxes, graph.attr);
    return true;
}

void OnGallery(HWND hDlg, FZGRAPH& graph) {
    // A template can change the 3D flag, so the check box and the Orientation button are brought
    // in line with it.
    if (ApplyFzGTempl(&graph, RunGallery(hDlg, graph, false)))
        SetThreeD(hDlg, graph.attr.Any(GraphAttr::ThreeD));
}

void OnOrientation(HWND hDlg, FZGRAPH& graph) {
    if (const auto angles = AskOrientation(hDlg, graph)) SetGraphAngles(graph, *angles);
}

void OnAspect(HWND hDlg, FZGRAPH& graph) {
    // Sets every slot, not just those in use, so a line added later gets the same thickness and
    // separation.
    if (const auto aspect = AskAspect(hDlg, graph)) SetGraphAspect(graph, *aspect, kMaxGraphLines);
}

bool OnCommand(HWND hDlg, int id) {
    FZGRAPH& graph = EditedGraph(hDlg);
    switch (id) {
        case kObjectBorder: EnableBorderFields(hDlg); return true;
        case kGraphThreeD: SetThreeD(hDlg, IsDlgButtonChecked(hDlg, kGraphThreeD)); return true;
        case kGraphAutomatic:
        case kGraphManual: EnableLimitFields(hDlg); return true;
        case kGraphGallery: OnGallery(hDlg, graph); return true;
        case kGraphLabels: EditGraphLabels(hDlg, graph); return true;
        case kGraphLineFormat: EditGraphLines(hDlg, graph); return true;
        case kGraphValues: EditGraphValues(hDlg, graph); return true;
        case kGraphNumberFormat: EditGraphNumberFmt(hDlg, &graph); return true;
        case kGraphOrientation: OnOrientation(hDlg, graph); return true;
        case kGraphAspect: OnAspect(hDlg, graph); return true;
        // OK ends the dialog only if ReadGraph accepts the fields; after a refusal it stays open
        // for a correction.
        default: return OnOkOrCancel(hDlg, id, [&] { return ReadGraph(hDlg); });
    }
}

bool FzGrfDefProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: OnInit(hDlg); return true;
        case WM_COMMAND: return OnCommand(hDlg, wParam);
        default: return false;
    }
}

}  // namespace

bool EditFuzzyGraph(HWND owner, GRAPHIC& graphic) {
    return RunDialog(kGraphDialog, owner, FzGrfDefProc, graphic) == IDOK;
}
