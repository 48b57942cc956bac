// The editor's changes to the points of its number, and the dialog in which a point is typed.
#include <cmath>

#include "engine/text/number_text.h"
#include "fuzzy/chk_array.h"
#include "fuzzy/controls/misc.h"
#include "fuzzy/segment.h"
#include "graphs/views/editor_state.h"
#include "graphs/views/number_field.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/ids/strings.h"
#include "resources/ids/views.h"

namespace {

// Changes the edited number in place, either directly or through a dialog for typing one point.
// The functions that move, delete or type a point read the selected index without a test, so the
// caller must have a selection. Moved and inserted values are held by the neighbouring points,
// which keeps the points in order along the axis. Insertion works on a copy, and deletion refuses
// with a message what the number cannot spare.
constexpr int kFewestPoints = 3;

double HoldBetweenNeighbours(const Editor& editor, double value) {
    const int index = *editor.selNdx;
    const MShipPt* points = editor.gFzAdj1->MV;
    // An end point has no neighbour on one side, so infinity leaves that side open.
    return HoldWithin(value, index > 0 ? points[index - 1].Value : -INFINITY,
                      index < editor.LastIndex() ? points[index + 1].Value : INFINITY);
}

// Nothing may follow the number, not even a blank.
std::optional<double> ParseBelief(std::string_view text) {
    const std::optional<double> belief = ParseDouble(text);
    // Comparisons with NaN are false, so it is refused along with values such as 1.2.
    return belief && !IsSpace(text.back()) && *belief >= 0 && *belief <= 1 ? belief : std::nullopt;
}

struct PointDialog {
    Editor& editor;
    NumberField value{kPointValueEdit, CheckNumber};
    NumberField belief{kPointBeliefEdit, ParseBelief};
};

void ShowPoint(HWND hDlg, PointDialog& dialog) {
    const MShipPt& point = dialog.editor.gFzAdj1->MV[*dialog.editor.selNdx];
    dialog.value.Show(hDlg, point.Value, FormatValue(point.Value, dialog.editor.nAttr));
    dialog.belief.Show(hDlg, point.MShip, Sprintf("%g", point.MShip));
    FocusDlgItem(hDlg, kPointValueEdit);
}

void AcceptPoint(HWND hDlg, PointDialog& dialog) {
    constexpr const char* kBadValue = "Invalid Value Specified";
    Editor& editor = dialog.editor;
    const std::optional<double> value = dialog.value.Read(hDlg, kBadValue);
    if (!value) return;
    // A typed value that would have to be moved is refused rather than changed silently; between
    // neighbours at 10 and 20, 25 is turned down.
    if (HoldBetweenNeighbours(editor, *value) != *value) return RefuseField(hDlg, kPointValueEdit, kBadValue);
    const std::optional<double> belief = dialog.belief.Read(hDlg, "Invalid Belief Specified");
    if (!belief) return;
    if (*belief > 0 && editor.IsEndPoint(*editor.selNdx)) {
        return RefuseField(hDlg, kPointBeliefEdit, "Endpoints Must Have Belief Of Zero");
    }
    // Reached only when both fields have passed, so a refusal leaves the number untouched.
    MovePoint(editor, {*belief, *value});
    EndDialog(hDlg, IDOK);
}

bool MVPtProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    PointDialog& dialog = DialogState<PointDialog>(hDlg);
    switch (message) {
        // False tells Windows to leave the focus where ShowPoint put it.
        case WM_INITDIALOG: ShowPoint(hDlg, dialog); return false;
        case WM_COMMAND:
            if (wParam == IDOK) AcceptPoint(hDlg, dialog);
            if (wParam == IDCANCEL) EndDialog(hDlg, IDCANCEL);
            return true;
        default: return false;
    }
}

}  // namespace

void MovePoint(Editor& editor, MShipPt point) {
    point.Value = HoldBetweenNeighbours(editor, point.Value);
    if (!std::isfinite(point.Value)) return;
    editor.gFzAdj1->MV[*editor.selNdx] = point;
    UpdateLimits(editor.gFzAdj1);
}

bool InsertPoint(Editor& editor, int index, MShipPt point) {
    const Segment segment = SegmentOf(editor.gFzAdj1, index);
    point.Value = HoldWithin(point.Value, segment.from.Value, segment.to.Value);
    std::vector<MShipPt> points(PointsOf(editor.gFzAdj1).begin(), PointsOf(editor.gFzAdj1).end());
    points.insert(points.begin() + index + 1, point);
    ScopedFuzNum grown;
    if (Failed(SetFuzPoints(points, grown.Place()))) return false;
    // The contents are exchanged, not the pointer, because the caller owns the number and keeps
    // its address. A failure before this point leaves the number as it was.
    std::swap(*editor.gFzAdj1, *grown.Get());
    editor.selNdx = index + 1;
    return true;
}

void DeletePoint(Editor& editor) {
    FuzNum* number = editor.gFzAdj1;
    if (editor.IsEndPoint(*editor.selNdx)) {
        QLError(editor.hFzAdj, MB_ICONINFORMATION, kStrEndPointDelete);
    } else if (number->nPts <= kFewestPoints) {
        QLError(editor.hFzAdj, MB_ICONINFORMATION, kStrThreePoints);
    } else {
        // There are at least four points here, so three or more remain.
        RemoveFromArray(number->MV, number->nPts, *editor.selNdx);
        // The old index now names the point that followed, so the selection is dropped.
        editor.selNdx.reset();
    }
}

void EditPoint(Editor& editor) {
    PointDialog dialog{editor};
    RunDialog(kPointDialog, editor.hFzAdj, MVPtProc, dialog);
}
