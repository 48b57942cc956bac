// Sheets, their grids and cells, and Clear.
#include "engine/store.h"

#include <gmock/gmock.h>

#include "engine/cell_format.h"
#include "engine/position_list.h"
#include "fuzzy/gmem_hooks.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"

namespace {

using testing::ElementsAre;

using StoreTest = ProgramTest;

// Arguments run row, then column. The grid grows in multiples of eight: row index 8 needs nine
// rows and gets 16, column index 20 needs 21 columns and gets 24. COORD holds the column first, so
// the last used cell reads {20, 4095}.
TEST_F(StoreTest, GrowsInStepsUpToTheLimitAndKeepsItsCells) {
    SHEET* sheet = ActiveSheet();
    const CELL* first = CreateCell(sheet, 2, 3);
    ASSERT_TRUE(CreateCell(sheet, 8, 0));
    EXPECT_EQ(std::pair(sheet->Rows, sheet->Cols), std::pair(16, 8));
    ASSERT_TRUE(CreateCell(sheet, 4095, 20));
    EXPECT_EQ(std::pair(sheet->Rows, sheet->Cols), std::pair(4096, 24));
    EXPECT_EQ(sheet->BotRight, (COORD{20, 4095}));
    EXPECT_EQ(GetCellPointer(sheet, 2, 3), first);
    // A negative height stands for the standard one, so rows added by growth start at minus
    // StdRowHt.
    EXPECT_EQ(sheet->hRHt[4095], -sheet->StdRowHt);

    EXPECT_FALSE(CreateCell(sheet, 4096, 0));
    EXPECT_FALSE(CreateCell(sheet, 4097, 0));
    EXPECT_FALSE(CreateCell(sheet, -1, 0));
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Spreadsheet row/column limit exceeded"));
}

TEST_F(StoreTest, AddedColumnsDoNotHideTheFaceOfARow) {
    SHEET* sheet = ActiveSheet();
    sheet->hRA[1].font = 1;
    // J is column index 9, past the first eight columns, so this entry widens the grid. The new
    // columns must still give way to the font set for row 2.
    Enter("J2", "x");
    EXPECT_EQ(GetCellFont(sheet, 1, 9), 1);
    Select("B:B");
    Command(kCmdInsert);
    EXPECT_EQ(GetCellFont(sheet, 1, 1), 1);
}

TEST_F(StoreTest, NothingIsLostOrLeakedWhenMemoryRunsOut) {
    const long blocks = LiveBlockCount();
    // The allowance rises by one allocation per round. When the failure is still pending at the
    // end of a round, the sequence ran through without reaching it, and there is nothing further
    // to try.
    for (int successes = 0;; ++successes) {
        FailAllocationAfter(successes);
        SHEET* sheet = NewSheet();
        const CELL* cell = sheet ? CreateCell(sheet, 1, 1) : nullptr;
        if (cell && !GrowSheet(sheet, 20, 20)) {
            EXPECT_EQ(std::pair(sheet->Rows, sheet->Cols), std::pair(8, 8));
            EXPECT_EQ(GetCellPointer(sheet, 1, 1), cell);
        }
        KillSheet(sheet);
        ASSERT_EQ(LiveBlockCount(), blocks) << successes;
        if (IsAllocationFailurePending()) break;
        EXPECT_EQ(TakeBoxes().size(), 1u);
    }
    FailAllocationAfter(-1);
}

TEST_F(StoreTest, ClearFreesOnlyTheRecordsThatNothingDependsOn) {
    Enter("A1", "1");
    Enter("A2", "2");
    Enter("B1", "=A2+1");
    Select("A1:A20");
    Command(kCmdClear);
    Settle();
    EXPECT_FALSE(CellAt("A1"));
    // A2 keeps its record because B1 refers to it. It now counts as 0, so B1 shows 0 + 1.
    ASSERT_TRUE(CellAt("A2"));
    EXPECT_EQ(Entered("A2"), "");
    EXPECT_EQ(Shown("B1"), "1");
}

TEST_F(StoreTest, ClearBeyondTheUsedAreaLeavesNoUndoStep) {
    Enter("A1", "1");
    Select("K20");
    Command(kCmdClear);
    EXPECT_FALSE(ActiveDocument().undo);
}

TEST(PositionListTest, KeepsOrderAndUniquenessAtAnyLength) {
    constexpr int kCount = 20000;
    const auto at = [](int index) { return COORD{index % 100, index / 100}; };
    PositionList list{};
    // The second round adds the same positions again: AddPosition still returns true, but the
    // count stays at 20000.
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < kCount; ++index) ASSERT_TRUE(AddPosition(list, at(index), ""));
    }
    EXPECT_EQ(list.count, kCount);

    EXPECT_TRUE(RemovePosition(list, at(kCount - 2), ""));
    // Index 19998 is already gone and this loop takes 0 to 19996, so 19997 and 19999 remain, in
    // that order. Later additions go to the end.
    for (int index = 0; index < kCount - 3; ++index) ASSERT_TRUE(RemovePosition(list, at(index), ""));
    EXPECT_FALSE(RemovePosition(list, at(0), ""));
    AddPosition(list, at(0), "");
    AddPosition(list, GraphicPosition(0), "");
    EXPECT_THAT(Positions(list), ElementsAre(at(kCount - 3), at(kCount - 1), at(0), GraphicPosition(0)));
    KillPositions(list, "");
}

}  // namespace
