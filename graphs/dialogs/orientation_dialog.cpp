// The dialog that turns and tilts a three-dimensional graph.
#include "graphs/dialogs/orientation_dialog.h"

#include "graphs/dialogs/dialog_fields.h"
#include "graphs/dialogs/sample3d.h"
#include "graphs/render/view_case.h"
#include "platform/paint.h"
#include "platform/scroll_bar.h"

namespace {

// Lets the user set the view angles with edits, scroll bars and a live preview. A scroll only
// writes a number into its edit; the edit's change notice then moves the bar, updates the shown
// angles and repaints. The preview window reads those angles through a pointer into this state, so
// the state must outlive the dialog. The tilt is kept here with the sign that the user sees and is
// negated on the way in, on Apply and on the way out.
struct Orientation {
    ViewAngles shown;  // what the preview shows
    ApplyTarget target;
    HWND Sample3DWnd{};  // the preview
};

// Only the scroll bars and the preview keep to a range; any number may be typed and confirmed.
constexpr NumberField<ViewAngles> kFields[] = {
    {kOrientRotation, &ViewAngles::gamma, -kMaxStoredNumber, kMaxStoredNumber,
     "Invalid Rotation Angle Specified"},
    {kOrientTilt, &ViewAngles::beta, -kMaxStoredNumber, kMaxStoredNumber, "Invalid Tilt Angle Specified"},
    {kOrientPerspective, &ViewAngles::persp, -kMaxStoredNumber, kMaxStoredNumber,
     "Invalid Perspective Specified"},
};

// A scroll bar writes into its edit, and the edit moves the bar and the preview.
struct Slider {
    int edit, bar;
    // A member pointer lets the same code serve rotation, tilt and perspective.
    int ViewAngles::*value;
    int min, max;
};

constexpr Slider kSliders[] = {
    {kOrientRotation, kOrientRotationBar, &ViewAngles::gamma, -180, 180},
    {kOrientTilt, kOrientTiltBar, &ViewAngles::beta, -90, 90},
    {kOrientPerspective, kOrientPerspectiveBar, &ViewAngles::persp, 0, 100},
};

// A graph stores the opposite of the tilt that the user sees.
ViewAngles WithTiltNegated(ViewAngles angles) {
    // The change is its own inverse, so it serves both directions: a stored -30 is shown as 30,
    // and 30 goes back as -30.
    angles.beta = -angles.beta;
    return angles;
}

ViewAngles& Shown(HWND hDlg) {
    return DialogState<Orientation>(hDlg).shown;
}

void RepaintPreview(HWND hDlg) {
    const HWND preview = DialogState<Orientation>(hDlg).Sample3DWnd;
    InvalidateWindow(preview, true);
    // Painting at once, rather than when the queue runs empty, keeps the preview in step with a
    // scroll.
    UpdateWindow(preview);
}

void OnRightAngles(HWND hDlg) {
    // The check box is the source here, so it has to be set before this is called.
    const bool rightAngles = Shown(hDlg).no_persp = IsDlgButtonChecked(hDlg, kOrientRightAngles);
    EnableDlgItems(hDlg, {kOrientPerspective, kOrientPerspectiveBar, kOrientPerspectiveLabel}, !rightAngles);
    RepaintPreview(hDlg);
}

void OnInit(HWND hDlg) {
    Orientation& state = DialogState<Orientation>(hDlg);
    // Without a window to apply to, as with the default target, the button stays disabled.
    EnableDlgItem(hDlg, kApplyNow, state.target.gApplWnd);
    // The preview must exist before the number fields are filled, since setting an edit's text
    // sends EN_CHANGE, which repaints it.
    state.Sample3DWnd =
        CreateOverFrame(hDlg, kOrientPreviewFrame, kOrientPreview, kSample3DClass, &state.shown);
    for (const Slider& slider : kSliders) {
        const HWND bar = GetDlgItem(hDlg, slider.bar);
        // The range comes first because a position is held within the range in force when it is
        // set.
        SetScrollRange(bar, SB_CTL, slider.min, slider.max);
        SetScrollPos(bar, SB_CTL, state.shown.*slider.value);
    }
    ShowNumberFields(hDlg, kFields, state.shown);
    CheckDlgButton(hDlg, kOrientRightAngles, state.shown.no_persp);
    OnRightAngles(hDlg);
}

void OnEditChange(HWND hDlg, const Slider& slider) {
    const std::optional<int> number = GetDlgItemInt(hDlg, slider.edit);
    // Half-typed text such as a lone minus sign, or a number beyond the bar's range, leaves the
    // bar and preview at their last good value. It is judged again on confirming.
    if (!number || *number < slider.min || *number > slider.max) return;
    SetScrollPos(GetDlgItem(hDlg, slider.bar), SB_CTL, *number);
    Shown(hDlg).*slider.value = *number;
    RepaintPreview(hDlg);
}

std::optional<int> ScrolledPosition(const Slider& slider, int position, WPARAM code, int thumb) {
    constexpr int kPage = 10;
    switch (code) {
        case SB_LINEUP: return position - 1;
        case SB_LINEDOWN: return position + 1;
        case SB_PAGEUP: return position - kPage;
        case SB_PAGEDOWN: return position + kPage;
        // The thumb counts only when it is released; tracking messages fall to the default and
        // change nothing.
        case SB_THUMBPOSITION: return thumb;
        case SB_TOP: return slider.min;
        case SB_BOTTOM: return slider.max;
        default: return std::nullopt;
    }
}

void OnScroll(HWND hDlg, WPARAM code, LPARAM lParam) {
    // The message carries the bar's handle in the high word and the thumb position in the low
    // word, which is read as signed because rotation and tilt go below zero.
    const HWND bar{HIWORD(lParam)};
    for (const Slider& slider : kSliders) {
        if (slider.bar != GetDlgCtrlID(bar)) continue;
        if (const auto position =
                ScrolledPosition(slider, GetScrollPos(bar, SB_CTL), code, SignedLow(lParam)))
            SetDlgItemInt(hDlg, slider.edit, std::clamp(*position, slider.min, slider.max));
    }
}

bool ReadAngles(HWND hDlg) {
    // This writes into the shown angles without the bars' limits, so a typed rotation of 270 is
    // kept.
    return ReadNumberFields(hDlg, kFields, Shown(hDlg));
}

void ApplyAngles(HWND hDlg) {
    const Orientation& state = DialogState<Orientation>(hDlg);
    // Only the angles in the state are used, so the edits must have been read into it first.
    ChangeLiveGraph(state.target,
                    [&](FZGRAPH& graph) { SetGraphAngles(graph, WithTiltNegated(state.shown)); });
}

bool OnCommand(HWND hDlg, int id, int notification) {
    if (id == kOrientRightAngles) OnRightAngles(hDlg);
    for (const Slider& slider : kSliders) {
        if (id == slider.edit && notification == EN_CHANGE) OnEditChange(hDlg, slider);
    }
    return OnApplyButtons(hDlg, id, ReadAngles, ApplyAngles);
}

bool Ctrl3DProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: OnInit(hDlg); return true;
        case WM_HSCROLL:
        case WM_VSCROLL: OnScroll(hDlg, wParam, lParam); return true;
        case WM_COMMAND: return OnCommand(hDlg, wParam, NotificationCode(lParam));
        default: return false;
    }
}

}  // namespace

std::optional<ViewAngles> AskOrientation(HWND owner, const FZGRAPH& graph, const ApplyTarget& target) {
    Orientation state{WithTiltNegated(GraphAngles(graph)), target};
    if (RunDialog(kOrientationDialog, owner, Ctrl3DProc, state) != IDOK) return std::nullopt;
    // Angles already sent with Apply are not taken back by a cancel; the empty result only means
    // that there is nothing further to set.
    return WithTiltNegated(state.shown);
}
