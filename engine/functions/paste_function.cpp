/*
 * Runs the dialog that picks a worksheet function, then writes a call of it into the formula edit
 * control. Each list item carries its index in FuncList, which travels through EndDialog and
 * RunDialog to PasteFunction, while the choice to paste arguments comes back in the PasteChoice.
 * ShowTypes outlives the dialog and decides both the template shown and the argument text pasted.
 */
#include "engine/functions/paste_function.h"

#include <string>

#include "engine/entry.h"
#include "engine/functions/function_table.h"
#include "engine/host.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "resources/ids/formulas.h"

namespace {

// Negative, so that PasteFunction returns before it touches the edit control, and distinct from
// LB_ERR, which is -1.
constexpr int kCancelled = -2;

// The last choice, which the dialog opens with.
bool ShowTypes = false;

struct PasteChoice {
    bool withArguments = false;
};

const char* ArgumentsOf(const WorksheetFunction& function) {
    return ShowTypes ? function.argumentKinds : function.argumentNames;
}

std::string CallText(const WorksheetFunction& function, std::string_view arguments) {
    return std::string(function.name).append("(").append(arguments).append(")");
}

// The list is sorted, so each item carries its function's index. LB_ERR when nothing is selected.
int SelectedFunction(HWND dialog) {
    const HWND list = GetDlgItem(dialog, kIdFunctionList);
    return static_cast<int>(ListGetItemData(list, ListGetCurSel(list)));
}

void ShowTemplate(HWND dialog) {
    const int index = SelectedFunction(dialog);
    // The test for LB_ERR has to come first, as -1 is no index into the table.
    SetDlgItemText(dialog, kIdFunctionTemplate,
                   index == LB_ERR ? "" : CallText(FuncList()[index], ArgumentsOf(FuncList()[index])));
}

void FillDialog(HWND dialog) {
    const HWND list = GetDlgItem(dialog, kIdFunctionList);
    int index = 0;
    for (const WorksheetFunction& function : FuncList()) ListAddString(list, CallText(function, ""), index++);
    CheckDlgButton(dialog, kIdShowArgumentTypes, ShowTypes ? BST_CHECKED : BST_UNCHECKED);
    ShowTemplate(dialog);
}

void Confirm(HWND dialog) {
    const int index = SelectedFunction(dialog);
    // With nothing selected the dialog beeps and stays open.
    if (index == LB_ERR) return MessageBeep();
    DialogState<PasteChoice>(dialog).withArguments = IsDlgButtonChecked(dialog, kIdPasteArguments);
    EndDialog(dialog, index);
}

bool PstFuncProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        FillDialog(dialog);
        return true;
    }
    if (message != WM_COMMAND) return false;
    switch (wParam) {
        case kIdShowArgumentTypes:
            // Stored at the click, so the choice is kept even if the dialog is then cancelled.
            ShowTypes = IsDlgButtonChecked(dialog, kIdShowArgumentTypes);
            ShowTemplate(dialog);
            return true;
        case kIdFunctionList: ShowTemplate(dialog); return true;
        case IDOK: Confirm(dialog); return true;
        case IDCANCEL: EndDialog(dialog, kCancelled); return true;
        default: return false;
    }
}

}  // namespace

int PasteFunction(HWND hwnd) {
    PasteChoice choice;
    const int index = RunDialog(kPasteFunctionDialog, hwnd, PstFuncProc, choice);
    if (index < 0) return index;

    // At the very start there is no formula yet to add to.
    if (EditGetSel(hCellTextEdit).start == 0) SetWindowText(hCellTextEdit, "");

    const WorksheetFunction& function = FuncList()[index];
    const std::string_view arguments = choice.withArguments ? ArgumentsOf(function) : "";
    InsertIntoFormula(CallText(function, arguments));
    // Relies on the caret standing just behind the inserted closing bracket. For sum(a,b) inserted
    // at 0 the caret is at 8, `closing` is 7, and 4 to 7 gets selected, ready to be typed over.
    // Without arguments the caret lands between the brackets.
    const int closing = EditGetSel(hCellTextEdit).end - 1;
    EditSetSel(hCellTextEdit, closing - static_cast<int>(arguments.size()), closing);
    return index;
}
