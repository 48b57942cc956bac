// SYLK and text files, opened as the user would open them.
#include "resources/ids/import.h"

#include <gmock/gmock.h>

#include "engine/names.h"
#include "files/documents.h"
#include "files/import/r1c1.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "tests/support/modal_script.h"
#include "tests/support/paths.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"
#include "ui/frame/frame.h"
#include "ui/frame/progress_dialog.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kLimitMessage = "Spreadsheet row/column limit exceeded";

class Import : public ProgramTest {
protected:
    // Queues IDOK for the conversion question, and returns null when the file is refused.
    static HWND Open(const char* name, std::string_view bytes) {
        EXPECT_TRUE(ReplaceFile(ProgramPath(name), AsBytes(bytes)));
        AnswerDialog(IDOK);
        return AddFile(ProgramPath(name));
    }

    static HWND OpenSylk(const std::string& records) { return Open("in.slk", "ID;P\r\n" + records); }
    static HWND OpenText(std::string_view text) { return Open("in.txt", text); }

    static void ExpectShown(std::initializer_list<std::pair<const char*, const char*>> cells) {
        for (const auto& [address, text] : cells) EXPECT_EQ(Shown(address), text) << address;
    }
};

// The formula stands in row 1, column 1, counted from 0, which is B2: R[+1]C gives B3 and R1C[+1]
// gives C$1. References that leave the sheet stay as written, such as R[-2]C, whose row would be 1
// - 2 = -1, or R4097C.
TEST(R1C1, BecomesA1OutsideTextsAndWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"R[+1]C+R1C[+1]", "B3+C$1"},
        {"sum(R[-1]C1:RC)", "sum($A1:B2)"},
        {"\"MARCH RC\"&RC", "\"MARCH RC\"&B2"},
        {"FZPERCENT(RC_1,RCx,ARC)", "FZPERCENT(RC_1,RCx,ARC)"},
        {"R[1]C+rc+R[+1C", "R[1]C+rc+R[+1C"},
        {"R[-2]C+R4097C+R0C+R99999999999C", "R[-2]C+R4097C+R0C+R99999999999C"},
    };
    for (const auto& [formula, converted] : cases) EXPECT_EQ(RCtoA1(1, 1, formula), converted);
}

TEST_F(Import, AsksFirstAndLeavesNoWindowAfterCancel) {
    ExpectDialog([](HWND dialog) {
        EXPECT_EQ(GetDlgItemText(dialog, kIdConvertText), "Converted SYLK format file will");
        EXPECT_EQ(GetWindowText(dialog), "") << "the dialog has no caption of its own";
        ClickButton(dialog, IDCANCEL);
    });
    EXPECT_FALSE(AddFile(SourcePath("tests/files/import/budget.slk")));
    EXPECT_EQ(SheetWindows().size(), 1u);
}

// Another spreadsheet wrote this file.
TEST_F(Import, TakesAForeignSylkFileIntoAManualUntitledSheet) {
    AnswerDialog(IDOK);
    ASSERT_TRUE(AddFile(SourcePath("tests/files/import/budget.slk")));
    ExpectShown({{"A1", "Item"}, {"B2", "120.5"}, {"C3", "160"}, {"B4", "200.5"}, {"C4", "441.5"}});
    EXPECT_EQ(Entered("C4"), "=$B$4+C2");
    const Flags<SheetFlag> flags = ActiveDocument().flags;
    EXPECT_TRUE(flags.All(SheetFlag::Untitled | SheetFlag::Changed | SheetFlag::NoCircularCheck |
                          SheetFlag::UpdateExtRefs));
    EXPECT_FALSE(flags.Any(SheetFlag::AutoCalc));
}

// X and Y keep their last value when a record leaves them out: C;Y2;K5 fills A2, still in column
// 1. A semicolon ends a field even inside quotes, so "ab;cd" gives ab. Cells after the E record
// are not taken, which keeps A9 empty. The separators set here change the display, while the
// file's 1.5 is still read with a point.
TEST_F(Import, ReadsSylkCellsFormulasAndNamesInFileOrder) {
    DecSep = ",";
    ThouSep = ".";
    ASSERT_TRUE(
        OpenSylk("B;Y4096;X1\nC;Y1;X1;ER[+1]C+R1C[+1];K99\nC;Y2;K5\nC;Y1;X2;K1.5\n\n"
                 "C;Y3;X1;K\"ab;cd\"\nC;X2;K\"\nC;X3;K\"1.5x\"\n"
                 "C;Y4;X1;MR[-2]C*2\nC;Y3;X4;K1\nC;Y5;I;R4;C1\nC;Y6;I;R1;C1\n"
                 "NN;NTotal;ER1C1:R3C2\nNN;NOne;ER2C2\nNN;N;ER1C1\nNN;NFar;ER5000C1\nE\nC;X1;Y9;K1\n"));
    // A1 came before the cells that it adds, and two empty cells add up to a blank.
    ExpectShown({{"A1", " "},
                 {"B1", "1,5"},
                 {"A3", "ab"},
                 {"B3", ""},
                 {"C3", "1.5x"},
                 {"A4", "10"},
                 {"D6", ""},
                 {"A9", ""}});
    // D5 takes over the formula of row 4, column 1. A4 doubles the cell two rows up, so D5 doubles
    // D3. D6 names A1, whose formula came in an E field and not an M field, and stays empty.
    EXPECT_EQ(Entered("D5"), "=D3*2");
    EXPECT_EQ(ActiveSheet()->Rows, 4096);
    // Of the four NN records, the one without a name and the one for row 5000 are dropped.
    ASSERT_EQ(ActiveSheet()->nNames, 2);
    EXPECT_EQ(NamedCells(*FindName(ActiveSheet(), "Total")), (RECT{0, 0, 1, 2}));
    EXPECT_EQ(FindName(ActiveSheet(), "One")->type, RefType::Cell);

    Command(kCmdCalculateNow);
    Settle();
    // Now A2 and B1 are filled, and 5 + 1.5 gives 6.5.
    EXPECT_EQ(Shown("A1"), "6,5");
}

TEST_F(Import, AppliesSylkFontsFormatsAndSizes) {
    ASSERT_TRUE(
        OpenSylk("P;FArial Narrow;M200\nP;FArial;M200;SB\nP;EArial;M200\nF;W1 1 3\nF;DG0G8\nF;W2 2 20\n"
                 "F;FF2R;SIM2LB;X1;Y1\nC;K3.14159\nC;X2;K5\nF;FF2R;X2\nF;FC2R;X3\nC;K5\n"
                 "F;FG0G;X4\nC;K\"3:30\"\nF;F%1C;M600;R2\nC;Y2;K0.5\nF;SM9;C5000\n"));
    ExpectShown({{"A1", "3.14"}, {"B1", "5.00"}, {"C1", "5"}, {"D2", "50.0%"}});
    EXPECT_THAT(Shown("D1"), HasSubstr("3:30"));

    const SHEET* sheet = ActiveSheet();
    const QKATTR& attr = CellAt("A1")->attrib;
    EXPECT_EQ(sheet->nFonts, 3);
    EXPECT_STREQ(sheet->FontLst[attr.font].base.lfFaceName, "Arial");
    // M counts twentieths of a point: 200 is 10 points, or 13 pixels at 96 to the inch. In the
    // same way the row's 600 is 30 points, or 40 pixels.
    EXPECT_EQ(sheet->FontLst[attr.font].base.lfHeight, -13);
    EXPECT_EQ(attr.fattr.Bits(), 0x13);
    EXPECT_EQ(attr.align.Bits(), 0x1400);
    EXPECT_EQ(attr.border, Border::Left | Border::Bottom);
    // The D field comes after W1 1 3 and puts column A back to the default of 8, stored as a
    // negative width. Widths go with the characters plus one, so A and B are as 9 to 21.
    EXPECT_EQ(sheet->hCWd[1] * 9, -sheet->hCWd[0] * 21);
    EXPECT_EQ(sheet->hRHt[1], 40);
}

// An M field without a row sets the standard: 480 is 24 points, or 32 pixels, stored as a negative
// height. It does not replace the 40 of row 2, and it also reaches row 20, which the B record adds
// only afterwards.
TEST_F(Import, StandardRowHeightHoldsForEveryRowWithoutOneOfItsOwn) {
    ASSERT_TRUE(OpenSylk("F;M600;R2\nF;M480\nB;Y20;X1\n"));
    const int* heights = ActiveSheet()->hRHt;
    EXPECT_THAT((std::array{heights[0], heights[1], heights[19]}), ElementsAre(-32, 40, -32));
}

TEST_F(Import, RefusesWhatItCannotTakeWithAMessage) {
    std::string fonts;
    for (int i = 0; i <= 100; ++i) fonts += "P;FArial;M200\n";
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"in.slk", "", "Error reading file"},
        {"in.slk", "ID;N\nE\n", "is not SYLK format!"},
        {"in.slk", "ID;P\nB;Y4097\n", kLimitMessage},
        {"in.slk", "ID;P\n" + fonts, "SYLK font list size exceeded."},
        {"in.txt", std::string(32768, 'x'), "Error reading file"},
    };
    for (const auto& [name, bytes, message] : cases) {
        EXPECT_FALSE(Open(name, bytes));
        EXPECT_THAT(TakeBoxTexts(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(SheetWindows().size(), 1u);
        EXPECT_TRUE(IsWindowEnabled(hwndFrame));
    }
}

TEST_F(Import, SaysOnceThatCellsLieBeyondTheSheet) {
    ASSERT_TRUE(OpenSylk("C;Y5000;X1;K1\nC;Y4097;K2\nC;Y1;K3\n"));
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(kLimitMessage));
    EXPECT_EQ(Shown("A1"), "3");

    std::string lines;
    // More lines than the sheet's 4096 rows, and more than 16 bits can count.
    for (int i = 1; i <= 70000; ++i) lines += std::to_string(i) + "\r\n";
    ASSERT_TRUE(OpenText(lines));
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(kLimitMessage));
    ExpectShown({{"A1", "1"}, {"A4096", "4096"}});
}

TEST_F(Import, CancelInTheProgressDialogDropsTheWindow) {
    ASSERT_TRUE(ReplaceFile(ProgramPath("in.slk"), AsBytes("ID;P\nC;K1\nE\n")));
    AnswerDialog(IDOK);

    // The importer passes this message on while its dialog is up, and the window answers by pressing Cancel.
    RegisterClass({"Canceller", [](HWND hwnd, UINT message, WPARAM, LPARAM) -> LRESULT {
                       // StsWnd is looked up only when the message is dispatched, since the dialog
                       // may not be up yet at the time of the file read.
                       if (message == WM_COMMAND) PostMessage(StsWnd, WM_COMMAND, IDCANCEL);
                       return DefWindowProc(hwnd, message, 0, 0);
                   }});
    static const HWND canceller =
        CreateWindow({.className = "Canceller", .style = WS_CHILD, .parent = hwndFrame});
    // A successful PostMessage makes the hook report no fault, so the read goes through and the
    // import is stopped by the button alone.
    SetFileFaultHook(
        [](FileStep step) { return step == FileStep::Read && !PostMessage(canceller, WM_COMMAND); });
    EXPECT_FALSE(AddFile(ProgramPath("in.slk")));
    SetFileFaultHook({});
    EXPECT_FALSE(StsWnd);
    EXPECT_TRUE(IsWindowEnabled(hwndFrame));
    EXPECT_EQ(SheetWindows().size(), 1u);
}

TEST_F(Import, SplitsTextAtEveryCommaTabAndLineEnd) {
    // The s suffix keeps the NUL in the string, and the import drops it, so x and y join to xy.
    // Several line ends after a line of text count as one, which puts the 4 in row 2. Quotes do
    // not protect a comma.
    ASSERT_TRUE(OpenText("1,2\t3\r\n\r\n\n4,,=A1*2,\"a,b\"\nx\0y\r\n"s));
    ExpectShown({{"A1", "1"},
                 {"C1", "3"},
                 {"A2", "4"},
                 {"B2", ""},
                 {"C2", "2"},
                 {"D2", "\"a"},
                 {"E2", "b\""},
                 {"A3", "xy"}});
    EXPECT_FALSE(ActiveDocument().flags.Any(SheetFlag::AutoCalc | SheetFlag::UpdateExtRefs));

    // At the start of the text, however, a line end does make an empty first row.
    ASSERT_TRUE(OpenText("\n6"));
    ExpectShown({{"A1", ""}, {"A2", "6"}});
    EXPECT_TRUE(OpenText(""));
}

}  // namespace
