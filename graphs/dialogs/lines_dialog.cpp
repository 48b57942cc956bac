// The dialog for the styles of a graph's lines: a row for each slot, and one that sets all of them.
#include <algorithm>

#include "fuzzy/controls/colctrl.h"
#include "graphs/dialogs/dialog_fields.h"
#include "graphs/dialogs/graph_dialogs.h"
#include "graphs/dialogs/value_list.h"
#include "graphs/objects/graph_defaults.h"

namespace {

// The dialog ends with this command to be opened again in its other layout.
constexpr int kChangeLayout = 4;

// What lasts from one opening of the dialog to the next. The graph is held by reference, so a new
// layout starts from the styles that the previous one stored.
struct LinesEdit {
    FZGRAPH& graph;
    bool LineShowAll;
};

// One column of check boxes. The box of a slot has the id slot0 + slot, so the ids of a column
// must be consecutive; `all` is the box in the "All Lines" row.
struct BoxColumn {
    LineBoxIds ids;
    LineAttr flag;
};

constexpr BoxColumn kBoxColumns[] = {
    {kLinesOutline, LineAttr::Outline},
    {kLinesPoints, LineAttr::Points},
    {kLinesFill, LineAttr::Fill},
    {kLinesRibbon, LineAttr::Ribbon},
};

void NewColourSwatch(HWND hDlg, int frame, int id) {
    // The colour given here does not last: ShowSlot sets the slots' swatches and
    // RefreshAllLinesRow the one for all lines. The same goes for the pen and brush below.
    NewColCtrl(hDlg, frame, id, CBkgnd);
}

void NewPenSwatch(HWND hDlg, int frame, int id) {
    NewPenCtrl(hDlg, frame, id, 0, 0);
}

void NewBrushSwatch(HWND hDlg, int frame, int id) {
    NewBshCtrl(hDlg, frame, id, kFillSolid);
}

// What the controls of a column show in all its slots, if they agree when taken as a `Value`.
template <typename Value, typename Read>
std::optional<LRESULT> CommonValue(HWND hDlg, int slot0, Read read) {
    // Slot 0 is the yardstick. The cast decides which bits count: 0x00020001 and 0x00030001 differ
    // as a DWORD but agree as a WORD. The result is the uncast value of slot 0.
    const LRESULT first = read(hDlg, slot0);
    for (int slot = 1; slot < kMaxGraphLines; ++slot) {
        if (static_cast<Value>(read(hDlg, slot0 + slot)) != static_cast<Value>(first)) return std::nullopt;
    }
    return first;
}

std::optional<LRESULT> ButtonsSame(HWND hDlg, int slot0) {
    return CommonValue<int>(hDlg, slot0, IsDlgButtonChecked);
}

std::optional<LRESULT> ColCtrlsSame(HWND hDlg, int slot0) {
    return CommonValue<COLORREF>(hDlg, slot0, GetSwatch);
}

// A pen is its style and its width together.
std::optional<LRESULT> PenCtrlsSame(HWND hDlg, int slot0) {
    return CommonValue<DWORD>(hDlg, slot0, GetSwatch);
}

std::optional<LRESULT> BshCtrlsSame(HWND hDlg, int slot0) {
    // Compares the low 16 bits, the part that ReadSlot stores as the brush style.
    return CommonValue<WORD>(hDlg, slot0, GetSwatch);
}

// Keeps the way to make a swatch together with the way to compare its values, so the loops over
// kSwatchColumns need not know colours from pens or brushes.
struct SwatchKind {
    void (*create)(HWND hDlg, int frame, int id);
    std::optional<LRESULT> (*same)(HWND hDlg, int slot0);
};

constexpr SwatchKind kColour{NewColourSwatch, ColCtrlsSame};
constexpr SwatchKind kPen{NewPenSwatch, PenCtrlsSame};
constexpr SwatchKind kBrush{NewBrushSwatch, BshCtrlsSame};

struct SwatchColumn {
    LineSwatchIds ids;
    SwatchKind kind;
};

constexpr SwatchColumn kSwatchColumns[] = {
    {kLinesLineColour, kColour},   {kLinesPen, kPen},
    {kLinesFillColour, kColour},   {kLinesFillBrush, kBrush},
    {kLinesRibbonColour, kColour}, {kLinesRibbonBrush, kBrush},
};

// Derives the "All Lines" row from the slots: a column shows a value if its slots agree, and the
// mixed state if one differs. Seven checked boxes and one clear one give BST_INDETERMINATE.
void RefreshAllLinesRow(HWND hDlg) {
    for (const auto& [ids, flag] : kBoxColumns)
        CheckDlgButton(hDlg, ids.all, ButtonsSame(hDlg, ids.slot0).value_or(BST_INDETERMINATE));
    for (const auto& [ids, kind] : kSwatchColumns) {
        const std::optional<LRESULT> value = kind.same(hDlg, ids.slot0);
        SendDlgItemMessage(hDlg, ids.all, WM_COMMAND, value ? kSwatchSet : kSwatchMixed, value.value_or(0));
    }
}

// Points are marked on the outline only.
void FollowOutline(HWND hDlg, int slot) {
    const bool outline = IsDlgButtonChecked(hDlg, kLinesOutline.slot0 + slot);
    // The check is removed, not just disabled, so ReadSlot stores the flag as off. Checking the
    // outline again does not bring the points back.
    if (!outline) CheckDlgButton(hDlg, kLinesPoints.slot0 + slot, BST_UNCHECKED);
    EnableDlgItem(hDlg, kLinesPoints.slot0 + slot, outline);
}

void ShowSlot(HWND hDlg, const FZGRAPH& graph, int slot) {
    // Slots from nLines on have no line to name, and hLines must not be followed there; their
    // styles are shown all the same.
    if (slot < graph.nLines)
        SetDlgItemText(hDlg, kLinesSource0 + slot,
                       SourceText({graph.hLines[slot]->col, graph.hLines[slot]->row}));
    for (const auto& [ids, flag] : kBoxColumns)
        CheckDlgButton(hDlg, ids.slot0 + slot, graph.lattr[slot].Any(flag));
    // Needs the boxes set above, since it reads the outline's box and may clear the one for
    // points.
    FollowOutline(hDlg, slot);
    SetSwatch(hDlg, kLinesLineColour.slot0 + slot, graph.lineCol[slot]);
    // Packs style and width into one number: style 1 and width 3 give 0x00030001. ReadSlot takes
    // the low half as the style and the high half as the width.
    SetSwatch(hDlg, kLinesPen.slot0 + slot, MAKELONG(graph.penStyle[slot], graph.penWidth[slot]));
    SetSwatch(hDlg, kLinesFillColour.slot0 + slot, graph.fillCol[slot]);
    SetSwatch(hDlg, kLinesFillBrush.slot0 + slot, graph.brushStyle[slot]);
    SetSwatch(hDlg, kLinesRibbonColour.slot0 + slot, graph.shdwCol[slot]);
    SetSwatch(hDlg, kLinesRibbonBrush.slot0 + slot, graph.sbrushStyle[slot]);
}

void ReadSlot(HWND hDlg, FZGRAPH& graph, int slot) {
    const auto swatch = [&](LineSwatchIds ids) { return GetSwatch(hDlg, ids.slot0 + slot); };
    // Hidden controls are read too. They still hold what ShowSlot put there, so the compact layout
    // does not lose styles that it leaves out.
    for (const auto& [ids, flag] : kBoxColumns)
        graph.lattr[slot].Set(flag, IsDlgButtonChecked(hDlg, ids.slot0 + slot));
    graph.lineCol[slot] = static_cast<COLORREF>(swatch(kLinesLineColour));
    graph.penStyle[slot] = SignedLow(swatch(kLinesPen));
    graph.penWidth[slot] = SignedHigh(swatch(kLinesPen));
    graph.fillCol[slot] = static_cast<COLORREF>(swatch(kLinesFillColour));
    graph.brushStyle[slot] = SignedLow(swatch(kLinesFillBrush));
    graph.shdwCol[slot] = static_cast<COLORREF>(swatch(kLinesRibbonColour));
    graph.sbrushStyle[slot] = SignedLow(swatch(kLinesRibbonBrush));
}

// Each of these three returns the pixels that it frees.

int HideAllLinesRow(HWND hDlg) {
    ShowDlgItem(hDlg, kLinesAllLabel, false);
    for (const auto& [ids, flag] : kBoxColumns) ShowDlgItem(hDlg, ids.all, false);
    for (const auto& [ids, kind] : kSwatchColumns) ShowDlgItem(hDlg, ids.all, false);
    // The distance from this row to the buttons is the height by which the buttons can move up. It
    // is measured on hidden controls, which keep their position.
    return DlgItemRect(hDlg, IDOK).top - DlgItemRect(hDlg, kLinesLineColour.all).top;
}

int HideUnusedSlots(HWND hDlg, int nLines) {
    for (int slot = nLines; slot < kMaxGraphLines; ++slot) {
        ShowDlgItem(hDlg, kLinesSource0 + slot, false);
        for (const auto& [ids, flag] : kBoxColumns) ShowDlgItem(hDlg, ids.slot0 + slot, false);
        for (const auto& [ids, kind] : kSwatchColumns) ShowDlgItem(hDlg, ids.slot0 + slot, false);
    }
    const auto top = [hDlg](int slot) { return DlgItemRect(hDlg, kLinesOutline.slot0 + slot).top; };
    // With 8 slots and 3 lines this is the distance between rows 7 and 2, five rows in all. It
    // needs nLines to be at least 1, since there is no row -1 to measure.
    return top(kMaxGraphLines - 1) - top(nLines - 1);
}

int HideRibbonColumns(HWND hDlg) {
    for (int slot = 0; slot < kMaxGraphLines; ++slot) {
        for (const int slot0 : {kLinesRibbon.slot0, kLinesRibbonColour.slot0, kLinesRibbonBrush.slot0})
            ShowDlgItem(hDlg, slot0 + slot, false);
    }
    for (const int id : {kLinesRibbonShowHeading, kLinesRibbonHeading, kLinesRibbonColourUpper,
                         kLinesRibbonColourHeading, kLinesRibbonBrushUpper, kLinesRibbonBrushHeading})
        ShowDlgItem(hDlg, id, false);
    // The ribbon's brush heading lies as far right of the fill's brush heading as the ribbon
    // columns are wide.
    return DlgItemRect(hDlg, kLinesRibbonBrushHeading).left - DlgItemRect(hDlg, kLinesFillBrushHeading).left;
}

// Leaves only what has an effect on this graph.
void Compact(HWND hDlg, const FZGRAPH& graph) {
    // A graph without lines still keeps one row, as HideUnusedSlots requires.
    const int height = HideAllLinesRow(hDlg) + HideUnusedSlots(hDlg, std::max(graph.nLines, 1));
    const int width = graph.attr.Any(GraphAttr::ThreeD) ? 0 : HideRibbonColumns(hDlg);
    // The dialog loses its width on the right, so half of it keeps the buttons centred. A width of
    // 120 and a height of 100 move them 60 left and 100 up.
    for (const int id : {IDOK, IDCANCEL}) ShiftDlgItem(hDlg, id, -width / 2, -height);
    GrowDialog(hDlg, -width, -height);
}

void OnInit(HWND hDlg, const LinesEdit& edit) {
    // The swatches are made first because ShowSlot sends them their values, and Compact later
    // measures one of them.
    for (const auto& [ids, kind] : kSwatchColumns) {
        for (int slot = 0; slot < kMaxGraphLines; ++slot)
            kind.create(hDlg, ids.frame0 + slot, ids.slot0 + slot);
        kind.create(hDlg, ids.allFrame, ids.all);
    }
    for (int slot = 0; slot < kMaxGraphLines; ++slot) ShowSlot(hDlg, edit.graph, slot);
    // Compares the slots with each other, so they must have been filled before.
    RefreshAllLinesRow(hDlg);
    CheckDlgButton(hDlg, kLinesShowAll, edit.LineShowAll);
    if (!edit.LineShowAll) Compact(hDlg, edit.graph);
}

// Passes a change on from the "All Lines" row to the slots, or from a slot to that row.
void OnStyleChange(HWND hDlg, int id) {
    for (int slot = 0; slot < kMaxGraphLines; ++slot) {
        if (id == kLinesOutline.slot0 + slot) FollowOutline(hDlg, slot);
        for (const auto& [ids, flag] : kBoxColumns) {
            // The slots take the opposite of what the row's box shows: a checked box clears them,
            // a clear or mixed one checks them. RefreshAllLinesRow then updates the row's box
            // itself.
            if (id == ids.all)
                CheckDlgButton(hDlg, ids.slot0 + slot, IsDlgButtonChecked(hDlg, id) != BST_CHECKED);
        }
        for (const auto& [ids, kind] : kSwatchColumns) {
            // The row's swatch already holds the new value here, and it is copied to the slots as
            // it is.
            if (id == ids.all) SetSwatch(hDlg, ids.slot0 + slot, GetSwatch(hDlg, id));
        }
    }
    // Also runs for commands that match no style control; it then just shows the same state again.
    RefreshAllLinesRow(hDlg);
}

bool ReadLines(HWND hDlg, FZGRAPH& graph) {
    for (int slot = 0; slot < kMaxGraphLines; ++slot) ReadSlot(hDlg, graph, slot);
    // Points do not count as drawing, because they are marks on the outline. Slots beyond nLines
    // are not asked either, as they have no line to draw.
    const auto draws = [](Flags<LineAttr> style) {
        return style.Any(LineAttr::Outline | LineAttr::Fill | LineAttr::Ribbon);
    };
    if (std::any_of(graph.lattr, graph.lattr + graph.nLines, draws)) return true;
    RefuseField(hDlg, kLinesOutline.slot0, "Please show at least one line, fill or shadow.");
    return false;
}

void OnCommand(HWND hDlg, LinesEdit& edit, int id) {
    switch (id) {
        case kLinesShowAll:
            edit.LineShowAll = IsDlgButtonChecked(hDlg, kLinesShowAll);
            // Posted, not handled here, so the check box's own command is finished before the
            // dialog can end.
            PostMessage(hDlg, WM_COMMAND, kChangeLayout);
            break;
        case kChangeLayout:
        case IDOK:
            // A change of layout stores the styles just as OK does, since the dialog that opens
            // next reads them from the graph. The id becomes the dialog's result and tells
            // EditGraphLines which of the two it was.
            if (ReadLines(hDlg, edit.graph)) EndDialog(hDlg, id);
            break;
        case IDCANCEL: EndDialog(hDlg, id); break;
        default: OnStyleChange(hDlg, id);
    }
}

bool FzGrfLineProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: OnInit(hDlg, DialogState<LinesEdit>(hDlg)); return true;
        case WM_COMMAND: OnCommand(hDlg, DialogState<LinesEdit>(hDlg), wParam); return true;
        default: return false;
    }
}

}  // namespace

void EditGraphLines(HWND owner, FZGRAPH& graph) {
    // Opens in the compact layout first. The loop runs the dialog again after a change of layout
    // and stops at any other result, such as IDOK or IDCANCEL.
    LinesEdit edit{graph, false};
    while (RunDialog(kGraphLinesDialog, owner, FzGrfLineProc, edit) == kChangeLayout) continue;
}
