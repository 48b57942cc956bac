// Inserting and deleting, and how names and locked ranges take it.
#include <gmock/gmock.h>

#include "engine/names.h"
#include "engine/store.h"
#include "fuzzy/chk_array.h"
#include "fuzzy/gmem_hooks.h"
#include "platform/dialog.h"
#include "resources/ids/sheet.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drives the commands through their dialogs. The helpers register the dialog script before they
// issue the command, because the modal dialog runs inside Command and would otherwise find no
// script to answer it.
class StructureTest : public ProgramTest {
protected:
    static void Shift(int command, const char* block, int direction) {
        Select(block);
        ExpectDialog([=](HWND dialog) {
            ClickButton(dialog, direction);
            ClickButton(dialog, IDOK);
        });
        Command(command);
    }

    static void Define(const char* name, const char* reference) {
        ExpectDialog([=](HWND dialog) {
            FillField(dialog, kIdNameText, name);
            FillField(dialog, kIdRefersTo, reference);
            ClickButton(dialog, IDOK);
        });
        Command(kCmdDefineNames);
    }

    // Dereferences the result of FindName unchecked, so the name must exist on the active sheet.
    static RECT Named(const char* name) { return NamedCells(*FindName(ActiveSheet(), name)); }
};

TEST_F(StructureTest, InsertedRowsTakeFormulasNamesAndSizesAlong) {
    // Adding 1 to the address skips the column letter, so A1 receives "1", A2 "2" and A3 "3".
    for (const char* address : {"A1", "A2", "A3"}) Enter(address, address + 1);
    Enter("A4", "=sum(A1:A3)");
    Define("total", "A4");
    // K is column index 10, outside a grid eight columns wide; the name has to move down as a
    // whole all the same.
    Define("wide", "A3:K3");
    Enter("B1", "=total*2");
    ActiveSheet()->hRHt[1] = 40;
    Select("2:3");
    Command(kCmdInsert);
    Settle();
    EXPECT_EQ(Entered("A6"), "=sum(A1:A5)");
    // RECT runs left, top, right, bottom with indexes from zero: A4 moved down two rows to A6,
    // which is row index 5.
    EXPECT_EQ(Named("total"), (RECT{0, 5, 0, 5}));
    EXPECT_EQ(Named("wide"), (RECT{0, 4, 10, 4}));
    EXPECT_EQ(Shown("B1"), "12");
    // The height of 40 set for row index 1 has moved to index 3. The two inserted rows, index 1
    // and 2, have the standard height, stored as a negative number.
    EXPECT_THAT(std::span(ActiveSheet()->hRHt + 2, 2), ElementsAre(-ActiveSheet()->StdRowHt, 40));
    EXPECT_EQ(GetWindowText(hCellTextEdit), "");
}

TEST_F(StructureTest, DeletedColumnsCloseUp) {
    Enter("B1", "1");
    Enter("D1", "2");
    Enter("A2", "=B1");
    Enter("A3", "=D1");
    ActiveSheet()->hCWd[3] = 99;
    ActiveSheet()->hCWd[7] = 50;
    Select("B:C");
    Command(kCmdDelete);
    // B1 was deleted, so the reference to it turns into an error. D1 moved two columns left, so
    // the reference to it is rewritten as B1.
    EXPECT_EQ(Entered("A2"), "=!REF");
    EXPECT_EQ(Entered("A3"), "=B1");
    EXPECT_EQ(GetWindowText(hCellTextEdit), "2");
    EXPECT_EQ(ActiveSheet()->hCWd[1], 99);
    // Closing up moves the width of 50 from index 7 to 5. The columns that come in at the right
    // edge must have the standard width and not a leftover copy.
    EXPECT_EQ(ActiveSheet()->hCWd[7], -ActiveSheet()->StdColWd);
}

// Formulas in a cycle must stay registered with the cells they refer to when they move. The proof
// is that typing a number into one member, which breaks the cycle, recalculates the other: A2
// becomes 5 plus the blank C2.
TEST_F(StructureTest, TheMembersOfACycleStillFollowTheirCellsAfterAnInsertion) {
    Enter("A1", "=B1+C1");
    Enter("B1", "=A1");
    Select("1:1");
    Command(kCmdInsert);
    Settle();
    EXPECT_EQ(Shown("B2"), "!REF");
    Enter("B2", "5");
    Settle();
    EXPECT_EQ(Shown("A2"), "5");

    ActiveDocument().flags.Set(SheetFlag::NoCircularCheck);
    // With the check off the cycle is calculated. The factor 0 makes it settle: after the
    // insertion A3 is B3 + C3, B3 is A3 * 0, and a 7 in C3 gives 7 + 0.
    Enter("B2", "=A2*0");
    Select("1:1");
    Command(kCmdInsert);
    Settle();
    Enter("C3", "7");
    Settle();
    EXPECT_EQ(Shown("A3"), "7");
}

TEST_F(StructureTest, ABlockMayReachBeyondTheGrid) {
    Enter("H1", "x");
    Enter("F1", "stays");
    // The block ends in column index 10, while H is index 7, the last column of an eight-column
    // grid. The x goes down two rows to H3, the first deletion brings it back to H1, and the
    // second, 30 rows tall, pulls it left to G1.
    Shift(kCmdInsert, "G1:K2", kIdShiftVertically);
    EXPECT_EQ(Entered("H3"), "x");
    Shift(kCmdDelete, "G1:K2", kIdShiftVertically);
    Shift(kCmdDelete, "G1:G30", kIdShiftAcross);
    EXPECT_EQ(Entered("G1"), "x");
    EXPECT_EQ(Entered("F1"), "stays");
}

TEST_F(StructureTest, OnlyTheFullDirectionIsRefused) {
    // This fills the last row a sheet can have. A column can still be inserted, which moves the
    // text to B4096, but a row can't, because the last one would fall off the sheet.
    Enter("A4096", "last");
    Select("A:A");
    Command(kCmdInsert);
    Select("1:1");
    Command(kCmdInsert);
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Spreadsheet row/column limit exceeded"));
    EXPECT_EQ(Entered("B4096"), "last");
}

TEST_F(StructureTest, ALockedRangeIsNeverTorn) {
    SHEET* sheet = ActiveSheet();
    // The numbers run first row, first column, last row, last column.
    AppendToArray(sheet->XRangeP, sheet->nXRange, {1, 1, 3, 2}, "");  // B2:C4
    // Row 3 runs through the middle of the range. The two shifts further down would move just a
    // part of it: column B without C, and row 3 without rows 2 and 4.
    Select("3:3");
    Command(kCmdInsert);
    Command(kCmdDelete);
    Shift(kCmdInsert, "B1", kIdShiftVertically);
    Shift(kCmdDelete, "A3", kIdShiftAcross);
    const auto insertion = HasSubstr("would fragment"), deletion = HasSubstr("may not be cleared");
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(insertion, deletion, insertion, deletion));
    // A refused command must not record an undo step, since it changed nothing.
    EXPECT_FALSE(ActiveDocument().undo);

    // Row 2 is the upper edge of the range. Deleting it goes through, as the undo step shows.
    Select("2:2");
    Command(kCmdDelete);
    EXPECT_TRUE(ActiveDocument().undo);
}

TEST(ShiftedBlockTest, BlocksAreTrimmedStretchedOrLeftAlone) {
    const RECT rows4And5{0, 3, 4095, 4}, fromRow6{0, 5, 4095, 4095}, fromRow5{0, 4, 4095, 4095};
    const RECT columnADown{0, 0, 0, 4095}, a5{0, 4, 0, 4};
    // A shift gives the distance in rows and columns, whether it is an insertion, the region that
    // moves and, for a deletion, the region that disappears. Here rows 4 and 5 go and row 6
    // onwards moves up two.
    const RegionShift deletion{-2, 0, false, &fromRow6, &rows4And5}, insertion{2, 0, true, &fromRow5};
    // Rows 1 to 10 shrink to 1 to 8 under the deletion and stretch to 1 to 12 under the insertion.
    // A block wholly inside the deleted rows has no result, and an end at 4095 stays there instead
    // of running past the limit. A two-column block isn't changed when the cells of just one of
    // its columns move.
    const struct {
        RECT block;
        RegionShift shift;
        std::optional<RECT> after;
    } cases[] = {
        {{0, 0, 1, 9}, deletion, RECT{0, 0, 1, 7}},
        {{0, 3, 1, 9}, deletion, RECT{0, 3, 1, 7}},
        {{0, 0, 1, 4}, deletion, RECT{0, 0, 1, 2}},
        {{0, 3, 0, 3}, deletion, std::nullopt},
        {{0, 0, 1, 9}, insertion, RECT{0, 0, 1, 11}},
        {{0, 6, 0, 4095}, insertion, RECT{0, 8, 0, 4095}},
        {{0, 2, 1, 3}, {2, 0, true, &columnADown}, RECT{0, 2, 1, 3}},
        {{0, 0, 0, 4}, {0, 0, false, &a5, &a5}, RECT{0, 0, 0, 3}},
        {{0, 4, 0, 9}, {0, 0, false, &a5, &a5}, RECT{0, 5, 0, 9}},
    };
    for (const auto& [block, shift, after] : cases) EXPECT_EQ(ShiftedBlock(block, shift), after);
    // With the third argument true, A1:A5 keeps its size although its last cell lies in the region
    // that moves down by three.
    EXPECT_EQ(ShiftedBlock({0, 0, 0, 4}, {3, 0, true, &a5}, true), (RECT{0, 0, 0, 4}));
}

TEST_F(StructureTest, RedefiningANameRecalculates) {
    Enter("A1", "1");
    Enter("A2", "5");
    Define("Price", "$A$1");
    Enter("B1", "=price*2");
    // Names match without regard to case, so this changes the existing name. The list further down
    // shows the first spelling, and B1 must follow at once: 5 * 2.
    Define("PRICE", "$A$2");
    EXPECT_EQ(Shown("B1"), "10");

    ExpectDialog([](HWND dialog) {
        EXPECT_THAT(ListItems(dialog, kIdNameList), ElementsAre("Price"));
        ChooseItem(dialog, kIdNameList, "Price");
        EXPECT_EQ(GetDlgItemText(dialog, kIdRefersTo), "$A$2");
        ClickButton(dialog, kIdDeleteName);
        // Cancel closes the dialog but doesn't bring the deleted name back, so the formula in B1
        // loses its meaning.
        ClickButton(dialog, IDCANCEL);
    });
    Command(kCmdDefineNames);
    EXPECT_EQ(Shown("B1"), "!FMLA");
}

TEST_F(StructureTest, DefineNamesRefusesBadFields) {
    Select("B2:C5");
    ExpectDialog([](HWND dialog) {
        EXPECT_EQ(GetDlgItemText(dialog, kIdRefersTo), "$B$2:$C$5");
        const char* const cases[][3] = {{"my name", "A1", "Invalid Name Specified"},
                                        {"", "A1", "Invalid Name Specified"},
                                        {"n", "A4097", "Invalid Reference Specified"},
                                        {"n", "A1:A40000", "Invalid Reference Specified"}};
        for (const auto& [name, reference, message] : cases) {
            FillField(dialog, kIdNameText, name);
            FillField(dialog, kIdRefersTo, reference);
            // OK with a bad field shows one box and leaves the dialog open, which is why the loop
            // can go on to the next case in the same dialog.
            ClickButton(dialog, IDOK);
            EXPECT_THAT(TakeBoxTexts(), ElementsAre(message));
        }
        ClickButton(dialog, IDCANCEL);
    });
    Command(kCmdDefineNames);
    EXPECT_EQ(ActiveSheet()->nNames, 0);
}

TEST_F(StructureTest, AListThatCannotGrowKeepsItsNames) {
    SHEET* sheet = ActiveSheet();
    ASSERT_TRUE(AddName(sheet, "first", RefType::Cell, {}));
    for (bool added = true; added;) {
        // One allocation is allowed per round and the next fails. Names are added as long as one
        // is enough; the first addition that needs a second, because the list must grow too, fails
        // and ends the loop.
        FailAllocationAfter(1);
        added = AddName(sheet, "n" + std::to_string(sheet->nNames), RefType::Cell, {});
    }
    EXPECT_EQ(TakeBoxes().size(), 1u);
    EXPECT_TRUE(FindName(sheet, "FIRST"));
}

TEST_F(StructureTest, PasteNameStartsAFormula) {
    Define("Price", "A1");
    ExpectDialog([](HWND dialog) { DoubleClickItem(dialog, kIdNameList, "Price"); });
    Command(kCmdPasteName);
    // The name is placed in the edit line as the start of a formula, and the focus moves there so
    // that the user can go on typing.
    EXPECT_EQ(GetWindowText(hCellTextEdit), "=Price");
    EXPECT_EQ(GetFocus(), hCellTextEdit);
}

}  // namespace
