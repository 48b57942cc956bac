// The question for the cell of a new value.
#include "engine/formula/tokens.h"
#include "engine/sheet_window.h"
#include "graphs/dialogs/dialog_fields.h"
#include "graphs/dialogs/value_list.h"
#include "graphs/host.h"
#include "graphs/objects/fuzzy_graph.h"

namespace {

// The text must begin with the name or the address of a cell; what follows is ignored.
std::optional<FZGLINE_STUB> ParseSource(const SHEET* sheet, std::string_view text) {
    // The name lookup gets its own view of the text, so the address test below still starts from
    // the whole of it.
    std::string_view rest = text;
    // Names are tried before addresses. A name that does not stand for a single cell is not
    // refused at once; its text still gets the address test.
    if (const tagQKNAME* name = sheet ? IsName(sheet, rest) : nullptr; name && name->type == RefType::Cell) {
        const COORD cell{name->c1, name->r1};
        // A value given by name takes the cell's legend as its label, while one given by address
        // takes the address itself.
        return FZGLINE_STUB{cell, CellLegend(sheet, cell)};
    }
    const std::optional<CellAddress> address = IsCellAddr(text);
    if (!address || address->row < 0 || !IsWithinLimits(*address)) return std::nullopt;
    return FZGLINE_STUB{{address->col, address->row}, CellAddr(address->row, address->col)};
}

bool AppendSource(HWND hDlg) {
    // The source is looked up in the active worksheet window, not in the dialog's owner.
    const auto stub = ParseSource(GetSheet(hwndActive), ReadGraphText(hDlg, kGraphSourceText));
    if (stub)
        DialogState<LineStubs>(hDlg).push_back(*stub);
    else
        RefuseField(hDlg, kGraphSourceText, "Invalid Source Cell Specified");
    // A refused source leaves the list as it was and reports failure to the OK handling.
    return stub.has_value();
}

bool FzGrfSrcInProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    return OnOkOrCancel(hDlg, wParam, [hDlg] { return AppendSource(hDlg); });
}

}  // namespace

void AskNewSource(HWND owner, LineStubs& stubs) {
    // The dialog's result can be ignored, because the caller's list is changed only when a valid
    // source is accepted.
    RunDialog(kGraphSourceDialog, owner, FzGrfSrcInProc, stubs);
}
