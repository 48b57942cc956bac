// The Border command and its dialog.
#include "engine/sheet_window.h"
#include "resources/ids/formats.h"
#include "ui/format/bit_buttons.h"
#include "ui/format/format_change.h"
#include "ui/format/format_commands.h"

namespace {

using BorderField = FormatField<&QKATTR::border, GetCellBdrFmt>;

// The sides are independent bits. A box left mixed keeps that side as each cell has it.
constexpr BitButton<Border> kSides[] = {{kBorderTop, Border::Top},
                                        {kBorderLeft, Border::Left},
                                        {kBorderBottom, Border::Bottom},
                                        {kBorderRight, Border::Right}};

// The survey fills `sides`, but nothing surveys an outline, so that box opens unticked.
struct BorderChoice {
    TriMasks<Border> sides;
    bool outline = false;
};

bool SBdrFmtProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    BorderChoice& choice = DialogState<BorderChoice>(hDlg);
    switch (message) {
        case WM_INITDIALOG: ShowBoxes(hDlg, kSides, choice.sides); return true;
        case WM_COMMAND:
            if (wParam != IDOK && wParam != IDCANCEL) return false;
            // Cancel stores the boxes too, but SetBorderFmt drops the choice unless the answer is
            // IDOK.
            ReadBoxes(hDlg, kSides, choice.sides);
            choice.outline = IsDlgButtonChecked(hDlg, kBorderOutline) != BST_UNCHECKED;
            EndDialog(hDlg, wParam);
            return true;
        default: return false;
    }
}

// Each edge is a strip one cell wide, and the strips overlap at the corners. In a block from (1,1)
// to (3,3), cell (1,1) gets Left in the first pass and Top in the third.
void AddOutline(SHEET* sheet, const RECT& block) {
    const auto [left, top, right, bottom] = block;
    const std::pair<RECT, Border> edges[] = {{{left, top, left, bottom}, Border::Left},
                                             {{right, top, right, bottom}, Border::Right},
                                             {{left, top, right, top}, Border::Top},
                                             {{left, bottom, right, bottom}, Border::Bottom}};
    for (const auto& edge : edges) {
        ForEachCell(sheet, edge.first, [&](CELL* cell, int row, int col) {
            // The border in force is looked up again in each pass, so a corner keeps the side it
            // was given before.
            cell->attrib.border = GetCellBdrFmt(sheet, row, col) | edge.second;
        });
    }
}

}  // namespace

void SetBorderFmt(HWND hwnd) {
    const auto sides = SurveyBits(GetSheet(hwnd), GetCellBdrFmt);
    if (!sides) return;
    BorderChoice choice{*sides};
    if (RunDialog(kBorderDialog, hwnd, SBdrFmtProc, choice) != IDOK) return;
    const std::optional<FormatTarget> target = BeginFormatChange(hwnd, "Border");
    if (!target) return;
    // This must precede the outline, because it makes the missing cells of a block and may remove
    // sides. If Top is unticked and the outline ticked, all cells lose Top and then the top row
    // gets it back.
    ChangeFormat<BorderField>(*target, {}, [&](Flags<Border> border) { return choice.sides.Apply(border); });
    if (choice.outline && target->limits.IsBlock()) AddOutline(target->sheet, target->limits.Cells());
    EndFormatChange(*target, Relayout::Nothing);
}
