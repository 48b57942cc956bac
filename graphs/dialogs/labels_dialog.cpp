// The dialog for a graph's texts, colours, ticks and fonts.
#include "fuzzy/controls/colctrl.h"
#include "graphs/dialogs/dialog_fields.h"
#include "graphs/dialogs/graph_dialogs.h"
#include "graphs/host.h"
#include "graphs/objects/fuzzy_graph.h"
#include "platform/text.h"
#include "ui/format/format_commands.h"

namespace {

// Edits a graph's texts, colours, ticks and fonts, mostly by tables that pair control ids with
// members of FZGRAPH, so that OnInit and ReadLabels walk the same rows. A text is hidden by a
// length of 0 while its characters stay stored. Texts, colours and ticks reach the graph on OK,
// but a font command passes the graph's own font members on at once, so Cancel does not bring an
// old font back.
struct TextRow {
    int box, edit;
    char* FZGRAPH::*text;
    int FZGRAPH::*length;
};

constexpr TextRow kTexts[] = {
    {kLabelsShowTitle, kLabelsTitleText, &FZGRAPH::hTitle, &FZGRAPH::lTitle},
    {kLabelsShowValue, kLabelsValueText, &FZGRAPH::xLabel, &FZGRAPH::lxLabel},
    {kLabelsShowGrade, kLabelsGradeText, &FZGRAPH::yLabel, &FZGRAPH::lyLabel},
};

// `frame` is an existing control and `swatch` the id of the colour control made from it in OnInit,
// by which ReadLabels asks for the colour.
struct ColourRow {
    int frame, swatch;
    COLORREF FZGRAPH::*colour;
};

constexpr ColourRow kColours[] = {
    {kLabelsBackgroundFrame, kLabelsBackgroundColour, &FZGRAPH::bkgndCol},
    {kLabelsAxesFrame, kLabelsAxesColour, &FZGRAPH::axisCol},
    {kLabelsLabelFrame, kLabelsLabelColour, &FZGRAPH::labelCol},
    {kLabelsTitleFrame, kLabelsTitleColour, &FZGRAPH::titleCol},
    {kLabelsLegendFrame, kLabelsLegendColour, &FZGRAPH::legendCol},
    {kLabelsFloorFrame, kLabelsFloorColour, &FZGRAPH::floorCol},
    {kLabelsWallFrame, kLabelsWallColour, &FZGRAPH::wallCol},
};

constexpr FlagBox<GraphAttr> kTickBoxes[] = {
    {kLabelsValueTicks, GraphAttr::ValueTicks},
    {kLabelsValueLabels, GraphAttr::ValueLabels},
    {kLabelsGradeTicks, GraphAttr::GradeTicks},
    {kLabelsGradeLabels, GraphAttr::GradeLabels},
};

// Turns controls on or off without changing what they hold: the labels box under cleared ticks
// keeps its check, and a disabled text is still read on OK.
void EnableControls(HWND hDlg) {
    for (const TextRow& row : kTexts) EnableDlgItem(hDlg, row.edit, IsDlgButtonChecked(hDlg, row.box));
    EnableDlgItem(hDlg, kLabelsValueLabels, IsDlgButtonChecked(hDlg, kLabelsValueTicks));
    EnableDlgItem(hDlg, kLabelsGradeLabels, IsDlgButtonChecked(hDlg, kLabelsGradeTicks));
}

void OnInit(HWND hDlg, const FZGRAPH& graph) {
    for (const TextRow& row : kTexts) {
        // The length decides the check, yet the text is filled in either way, so a hidden title
        // reappears when its box is checked again.
        CheckDlgButton(hDlg, row.box, graph.*row.length > 0);
        ShowGraphText(hDlg, row.edit, TextOf(graph.*row.text));
    }
    for (const ColourRow& row : kColours) NewColCtrl(hDlg, row.frame, row.swatch, graph.*row.colour);
    ShowFlagBoxes(hDlg, kTickBoxes, graph.attr);
    // Has to follow the check boxes, whose state it reads.
    EnableControls(hDlg);
}

bool ReadLabels(HWND hDlg, FZGRAPH& graph) {
    for (const TextRow& row : kTexts) {
        SetGraphText(graph.*row.text, graph.*row.length, ReadGraphText(hDlg, row.edit));
        // Must come after SetGraphText, which is given the length to set. Zeroing it hides the
        // text without losing it.
        if (!IsDlgButtonChecked(hDlg, row.box)) graph.*row.length = 0;
    }
    for (const ColourRow& row : kColours)
        graph.*row.colour = static_cast<COLORREF>(GetSwatch(hDlg, row.swatch));
    ReadFlagBoxes(hDlg, kTickBoxes, graph.attr);
    // No field here can be refused, so OK always closes the dialog.
    return true;
}

bool OnCommand(HWND hDlg, FZGRAPH& graph, int id) {
    switch (id) {
        case kLabelsShowTitle:
        case kLabelsShowValue:
        case kLabelsShowGrade:
        case kLabelsValueTicks:
        // These boxes affect just the controls for now; the graph learns of them in ReadLabels.
        case kLabelsGradeTicks: EnableControls(hDlg); return true;
        case kLabelsTitleFont: SetGraphFont(hwndActive, &graph.titleFont, &graph.titleFAttr); return true;
        case kLabelsAxisFont: SetGraphFont(hwndActive, &graph.labelFont, &graph.labelFAttr); return true;
        case kLabelsTickFont: SetGraphFont(hwndActive, &graph.tickFont, &graph.tickFAttr); return true;
        case kLabelsLegendFont: SetGraphFont(hwndActive, &graph.legendFont, &graph.legendFAttr); return true;
        default: return OnOkOrCancel(hDlg, id, [&] { return ReadLabels(hDlg, graph); });
    }
}

bool FzGrfLabelProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: OnInit(hDlg, DialogState<FZGRAPH>(hDlg)); return true;
        case WM_COMMAND: return OnCommand(hDlg, DialogState<FZGRAPH>(hDlg), wParam);
        default: return false;
    }
}

}  // namespace

void EditGraphLabels(HWND owner, FZGRAPH& graph) {
    RunDialog(kGraphLabelsDialog, owner, FzGrfLabelProc, graph);
}
