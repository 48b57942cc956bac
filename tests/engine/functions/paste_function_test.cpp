/*
 * Drives the dialog that puts a worksheet function into the text being edited. A script for the
 * dialog is registered before the command is sent, since the command opens the dialog and the
 * script has to be waiting; afterwards the test reads the edit line and its selection. The second
 * choice builds on what the first one left.
 */
#include "platform/controls.h"
#include "platform/dialog.h"
#include "resources/ids/formulas.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"

namespace {

using PasteFunctionTest = ProgramTest;

TEST_F(PasteFunctionTest, StartsAFormulaWithTheArgumentsSelected) {
    Enter("A1", "old");
    Select("A1");
    ExpectDialog([](HWND dialog) {
        EXPECT_EQ(ListItems(dialog, kIdFunctionList).size(), 95u);
        EXPECT_EQ(GetDlgItemText(dialog, kIdFunctionTemplate), "");
        ChooseItem(dialog, kIdFunctionList, "sum()");
        EXPECT_EQ(GetDlgItemText(dialog, kIdFunctionTemplate), "sum(number1,number2,...)");
        ClickButton(dialog, kIdShowArgumentTypes);
        EXPECT_EQ(GetDlgItemText(dialog, kIdFunctionTemplate), "sum(number,number,...)");
        ClickButton(dialog, kIdPasteArguments);
        ClickButton(dialog, IDOK);
    });
    Command(kCmdPasteFunction);
    EXPECT_EQ(GetWindowText(hCellTextEdit), "=sum(number,number,...)");
    // "=sum(" has 5 characters and the arguments have 17, so the selection runs from 5 to 22 and
    // the next function replaces them.
    EXPECT_EQ(EditGetSel(hCellTextEdit), (EditSelection{5, 22}));

    // The first function of the table is no cancellation.
    ExpectDialog([](HWND dialog) {
        EXPECT_TRUE(IsDlgButtonChecked(dialog, kIdShowArgumentTypes));
        ChooseItem(dialog, kIdFunctionList, "Crisp()");
        ClickButton(dialog, IDOK);
    });
    Command(kCmdPasteFunction);
    EXPECT_EQ(GetWindowText(hCellTextEdit), "=sum(Crisp())");
    // Without pasted arguments the caret lands between the new parentheses.
    EXPECT_EQ(EditGetSel(hCellTextEdit), (EditSelection{11, 11}));
}

TEST_F(PasteFunctionTest, NeedsAChoice) {
    ExpectDialog([](HWND dialog) {
        ClickButton(dialog, IDOK);
        EXPECT_EQ(TakeBeeps(), 1);
        ClickButton(dialog, IDCANCEL);
    });
    Command(kCmdPasteFunction);
    EXPECT_EQ(GetWindowText(hCellTextEdit), "");
}

}  // namespace
