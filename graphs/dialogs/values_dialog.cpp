// The dialog for the values that a graph plots: a row for each, with its name.
#include <algorithm>

#include "graphs/dialogs/dialog_fields.h"
#include "graphs/dialogs/graph_dialogs.h"
#include "graphs/dialogs/value_list.h"
#include "platform/message_box.h"

namespace {

// Pixels above and below the row of buttons.
constexpr int kButtonMargin = 20;

// The rows are edited in `stubs` alone; `graph` is a reference that only StoreValues writes
// through, so leaving by Cancel keeps the graph as it was.
struct ValuesEdit {
    FZGRAPH& graph;
    LineStubs stubs;
};

// Works from where the controls stand now, so it can run after every change and moves them up as
// well as down. `rows` must be at least 1. If the last name box ends at 120 and the Add button
// spans 200 to 225, the shift is 120 + 20 - 200 = -60, and the dialog's new bottom is 225 - 60 +
// 20 = 185.
void FitToRows(HWND hDlg, int rows) {
    const RECT button = DlgItemRect(hDlg, kValuesAdd);
    const int shift = DlgItemRect(hDlg, kValuesName0 + rows - 1).bottom + kButtonMargin - button.top;
    for (const int id : std::initializer_list<int>{kValuesAdd, kValuesReorder, IDOK, IDCANCEL})
        ShiftDlgItem(hDlg, id, 0, shift);
    GrowDialog(hDlg, 0, button.bottom + shift + kButtonMargin - GetClientRect(hDlg).bottom);
}

void RefreshValues(HWND hDlg, const LineStubs& stubs) {
    const int nStubs = static_cast<int>(stubs.size());
    for (int row = 0; row < kMaxGraphLines; ++row) {
        for (const int id0 : {kValuesHide0, kValuesSource0, kValuesName0, kValuesDelete0})
            ShowDlgItem(hDlg, id0 + row, row < nStubs);
        // The last remaining row cannot be deleted, the same rule that DeleteRow keeps.
        EnableDlgItem(hDlg, kValuesDelete0 + row, row < nStubs && nStubs > 1);
        if (row >= nStubs) continue;
        CheckDlgButton(hDlg, kValuesHide0 + row, stubs[row].hide);
        SetDlgItemText(hDlg, kValuesSource0 + row, SourceText(stubs[row].cell));
        ShowGraphText(hDlg, kValuesName0 + row, stubs[row].name);
    }
    EnableDlgItem(hDlg, kValuesAdd, nStubs < kMaxGraphLines);
    EnableDlgItem(hDlg, kValuesReorder, nStubs > 1);
    // An empty list still gets the height of one row, because FitToRows measures the name box at
    // `rows - 1`.
    FitToRows(hDlg, std::max(nStubs, 1));

    // The button that was pressed may just have been hidden or disabled.
    FocusDlgItem(hDlg, kValuesName0);
}

// Row n of the controls belongs to stub n only until the list changes, so this has to run before
// any insertion, deletion or reordering.
void ReadRows(HWND hDlg, LineStubs& stubs) {
    for (int row = 0; FZGLINE_STUB & stub : stubs) {
        stub.hide = IsDlgButtonChecked(hDlg, kValuesHide0 + row);
        stub.name = ReadGraphText(hDlg, kValuesName0 + row++);
    }
}

bool StoreValues(HWND hDlg, ValuesEdit& edit) {
    ReadRows(hDlg, edit.stubs);
    // Finds the first row without a name; its position in the list is also the offset of its name
    // box, so the third row gives kValuesName0 + 2.
    const auto nameless = std::ranges::find(edit.stubs, "", &FZGLINE_STUB::name);
    if (nameless == edit.stubs.end()) return SetLineStubs(edit.graph, edit.stubs);
    RefuseField(hDlg, kValuesName0 + static_cast<int>(nameless - edit.stubs.begin()),
                "Please provide a name for each value.");
    return false;
}

void DeleteRow(LineStubs& stubs, size_t row) {
    if (stubs.size() > 1 && row < stubs.size())
        stubs.erase(stubs.begin() + row);
    else
        MessageBeep();
}

bool OnCommand(HWND hDlg, ValuesEdit& edit, int id) {
    const bool isDelete = id >= kValuesDelete0 && id < kValuesDelete0 + kMaxGraphLines;
    if (!isDelete && id != kValuesAdd && id != kValuesReorder)
        return OnOkOrCancel(hDlg, id, [&] { return StoreValues(hDlg, edit); });

    // RefreshValues rewrites every box from the list, so what the user has typed must be read
    // first or it would be lost.
    ReadRows(hDlg, edit.stubs);
    if (isDelete)
        DeleteRow(edit.stubs, id - kValuesDelete0);
    else if (id == kValuesReorder)
        AskLineOrder(hDlg, edit.stubs);
    else if (edit.stubs.size() < kMaxGraphLines)
        AskNewSource(hDlg, edit.stubs);
    RefreshValues(hDlg, edit.stubs);
    return true;
}

bool FzGrfValueProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: RefreshValues(hDlg, DialogState<ValuesEdit>(hDlg).stubs); return true;
        case WM_COMMAND: return OnCommand(hDlg, DialogState<ValuesEdit>(hDlg), wParam);
        default: return false;
    }
}

}  // namespace

void EditGraphValues(HWND owner, FZGRAPH& graph) {
    ValuesEdit edit{graph, GetLineStubs(graph)};
    RunDialog(kGraphValuesDialog, owner, FzGrfValueProc, edit);
}
