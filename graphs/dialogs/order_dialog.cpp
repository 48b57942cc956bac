// The dialog for the order of a graph's values.
#include "graphs/dialogs/dialog_fields.h"
#include "graphs/dialogs/value_list.h"
#include "platform/controls.h"

namespace {

// Lets the user rearrange a list of graph values. The dialog's state is a working copy of the
// stubs, and the list box is rebuilt from it after a move, so entry numbers in the box and in the
// vector stay the same. The buttons follow the selected entry, and the caller's list is replaced
// only on OK.
std::string ItemText(const FZGLINE_STUB& stub) {
    std::string text = SourceText(stub.cell);
    // A value from B3 named Sales shows both, parted by a tab. One whose name is just its address
    // shows B3 once.
    if (!stub.name.empty() && stub.name != text) text += '\t' + stub.name;
    return text.substr(0, kMaxGraphText);
}

void EnableMoves(HWND hDlg) {
    const HWND list = GetDlgItem(hDlg, kOrderList);
    const int selected = ListGetCurSel(list);
    // LB_ERR is negative, so this test also covers no selection; the next one has to name it. With
    // four entries, index 3 fails 3 < 3 and cannot move down.
    EnableDlgItems(hDlg, {kOrderTop, kOrderUp}, selected > 0);
    EnableDlgItems(hDlg, {kOrderDown, kOrderBottom}, selected != LB_ERR && selected < ListGetCount(list) - 1);
}

void FillList(HWND hDlg, const LineStubs& stubs) {
    const HWND list = GetDlgItem(hDlg, kOrderList);
    ListResetContent(list);
    for (const FZGLINE_STUB& stub : stubs) ListAddString(list, ItemText(stub));
    SetFocus(list);
    EnableMoves(hDlg);
}

void MoveEntry(HWND hDlg, int from, int to) {
    LineStubs& stubs = DialogState<LineStubs>(hDlg);
    // Moves past either end arrive here as -1 or the list's size and are ignored, as is a move to
    // the same place.
    if (from == LB_ERR || to == from || to < 0 || to >= std::ssize(stubs)) return;
    // This must be a copy, because the erase destroys the entry.
    const FZGLINE_STUB moved = stubs[from];
    stubs.erase(stubs.begin() + from);
    // The target counts in the list without the moved entry. Moving 0 to 2 in A B C D leaves B C
    // D, then gives B C A D, with A at index 2 as asked.
    stubs.insert(stubs.begin() + to, moved);
    FillList(hDlg, stubs);
}

bool OnCommand(HWND hDlg, int id) {
    const HWND list = GetDlgItem(hDlg, kOrderList);
    const int selected = ListGetCurSel(list);
    switch (id) {
        case kOrderList: EnableMoves(hDlg); return true;
        case kOrderTop: MoveEntry(hDlg, selected, 0); return true;
        case kOrderUp: MoveEntry(hDlg, selected, selected - 1); return true;
        case kOrderDown: MoveEntry(hDlg, selected, selected + 1); return true;
        case kOrderBottom: MoveEntry(hDlg, selected, ListGetCount(list) - 1); return true;
        default: return OnOkOrCancel(hDlg, id, [] { return true; });
    }
}

bool FzGrfOrderProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: FillList(hDlg, DialogState<LineStubs>(hDlg)); return true;
        case WM_COMMAND: return OnCommand(hDlg, wParam);
        default: return false;
    }
}

}  // namespace

void AskLineOrder(HWND owner, LineStubs& stubs) {
    LineStubs reordered = stubs;
    // Cancel throws the copy away, so the moves made in the dialog leave no trace.
    if (RunDialog(kGraphOrderDialog, owner, FzGrfOrderProc, reordered) == IDOK) stubs = reordered;
}
