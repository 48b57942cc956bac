// The Alignment command and its dialog.
#include "engine/sheet_window.h"
#include "resources/ids/formats.h"
#include "ui/format/bit_buttons.h"
#include "ui/format/format_change.h"
#include "ui/format/format_commands.h"

namespace {

using AlignField = FormatField<&QKATTR::align, GetCellAlign>;

// ReadRadios records every button of a group once one of them is selected, so choosing one
// alignment also takes the others away. With Center selected on a Left cell, Center is given and
// Left removed, and the cell never holds both.
constexpr BitButton<Align> kHorizontal[] = {{kAlignGeneral, Align::General},
                                            {kAlignLeft, Align::Left},
                                            {kAlignCenter, Align::Center},
                                            {kAlignRight, Align::Right}};
constexpr BitButton<Align> kVertical[] = {
    {kAlignTop, Align::Top}, {kAlignMiddle, Align::VCenter}, {kAlignBottom, Align::Bottom}};
constexpr BitButton<Align> kBoxes[] = {{kAlignClip, Align::Clip}, {kAlignWrap, Align::Wrap}};

// A wrapped text is always clipped, and starts at the top.
void EnableUnlessWrapped(HWND hDlg) {
    // A mixed Wrap box is not BST_CHECKED, so the other buttons stay enabled while only some of
    // the cells wrap.
    const bool wrapped = IsDlgButtonChecked(hDlg, kAlignWrap) == BST_CHECKED;
    for (const int id : {kAlignClip, kAlignTop, kAlignMiddle, kAlignBottom})
        EnableDlgItem(hDlg, id, !wrapped);
}

TriMasks<Align> ReadAlignment(HWND hDlg) {
    TriMasks<Align> masks;
    ReadBoxes(hDlg, kBoxes, masks);
    ReadRadios(hDlg, kHorizontal, masks);
    // The boxes have to be read first, as this test looks at what they left in the masks. With
    // Wrap ticked the masks say nothing of the vertical bits, so the cells keep the ones they
    // have.
    if (!masks.set.Any(Align::Wrap)) ReadRadios(hDlg, kVertical, masks);
    return masks;
}

bool SAlignProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    auto& masks = DialogState<TriMasks<Align>>(hDlg);
    switch (message) {
        case WM_INITDIALOG:
            ShowRadios(hDlg, kHorizontal, masks);
            ShowRadios(hDlg, kVertical, masks);
            ShowBoxes(hDlg, kBoxes, masks);
            // This reads the Wrap box, so it must follow ShowBoxes.
            EnableUnlessWrapped(hDlg);
            return true;
        case WM_COMMAND:
            // A click has notification code 0 in the high word, so wParam then equals the bare id.
            if (wParam == kAlignWrap) EnableUnlessWrapped(hDlg);
            if (wParam == IDOK) masks = ReadAlignment(hDlg);
            if (wParam == IDOK || wParam == IDCANCEL) EndDialog(hDlg, wParam);
            return true;
        default: return false;
    }
}

}  // namespace

void SetAlignment(HWND hwnd) {
    auto masks = SurveyBits(GetSheet(hwnd), GetCellAlign);
    // The dialog runs before BeginFormatChange, so Cancel leaves no undo step.
    if (!masks || RunDialog(kAlignDialog, hwnd, SAlignProc, *masks) != IDOK) return;
    const std::optional<FormatTarget> target = BeginFormatChange(hwnd, "Alignment");
    if (!target) return;
    ChangeFormat<AlignField>(*target, {.lines = true, .blockCells = true},
                             [&](Flags<Align> align) { return masks->Apply(align); });
    EndFormatChange(*target, Relayout::RowsAndPages);
}
