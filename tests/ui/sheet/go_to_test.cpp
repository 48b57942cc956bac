// The Go To command.
#include "resources/ids/go_to.h"

#include "engine/names.h"
#include "engine/selection.h"
#include "tests/support/program_test.h"
#include "tests/ui/dialog_steps.h"

namespace {

using GoTo = ProgramTest;

// The text goes through the real dialog, so it is parsed as if typed, and a test then looks at the
// selection.
void Jump(const char* target) {
    Confirm(kCmdGoTo, {{kGoToEdit, target}});
}

TEST_F(GoTo, FindsAddressesRangesNamesAndTheCorners) {
    AddName(ActiveSheet(), "Rate", RefType::Cell, {2, 2, 2, 2});
    AddName(ActiveSheet(), "Rate2", RefType::Range, {3, 3, 4, 5});
    // A rectangle is left, top, right, bottom, so the column comes before the row: c9 is {2, 8, 2,
    // 8}. The corners of b2:a1 are put in order, and names are found in other letter case and
    // after a space.
    const std::pair<const char*, RECT> cases[] = {
        {"c9", {2, 8, 2, 8}},         {"b2:a1", {0, 0, 1, 1}},       {" rate2", {3, 3, 4, 5}},
        {" Last Cell", {7, 7, 7, 7}}, {" First Cell", {0, 0, 0, 0}},
    };
    for (const auto& [text, cells] : cases) {
        Jump(text);
        EXPECT_EQ(GetSeleLimits(ActiveSheet())->Cells(), cells) << text;
        // The current cell becomes the top left one of the range, also when the range was typed
        // backwards.
        EXPECT_EQ(ActiveSheet()->Hot, (COORD{cells.left, cells.top})) << text;
    }
    ExpectDialog([](HWND dialog) {
        EXPECT_THAT(ListItems(dialog, kGoToList),
                    testing::ElementsAre(" First Cell", " Last Cell", "Rate", "Rate2"));
        // A double click accepts the item without OK. Rate is at column 2 and row 2, which is C3.
        DoubleClickItem(dialog, kGoToList, "Rate");
    });
    Command(kCmdGoTo);
    EXPECT_EQ(LBStr, "C3");

    // Rows end at 4096 and columns at FAN, so A2:A9999 and XFD1 are outside. A65537 would turn
    // into A1 if its row were cut to 16 bits. The last text lacks the leading space of the list's
    // entry.
    for (const char* text : {"", "A2:A9999", "XFD1", "A65537", "Rate x", "last cell"}) {
        ExpectRefused(kCmdGoTo, {{kGoToEdit, text}}, "Invalid Reference Specified");
    }
}

TEST_F(GoTo, ScrollsNoFurtherThanItMust) {
    Jump("B3");
    EXPECT_EQ(ActiveSheet()->TopLeft, (COORD{0, 0}));
    Jump("AZ100");
    const RECT client = GetClientRect(hwndActive);
    const RECT target = GetCellRect(hwndActive, ActiveSheet(), 99, 51);
    // The cell diagonally after the target must reach the edge of the window, give or take the
    // grid line. If it ended earlier, the window would have scrolled further than was needed to
    // show AZ100.
    const RECT next = GetCellRect(hwndActive, ActiveSheet(), 100, 52);
    EXPECT_TRUE(target.bottom <= client.bottom && target.right <= client.right);
    EXPECT_TRUE(next.bottom >= client.bottom - 1 && next.right >= client.right - 1);
    // A range taller than the window cannot be shown whole, so its first cell goes to the top left
    // corner.
    Jump("A200:A900");
    EXPECT_EQ(ActiveSheet()->TopLeft, At("A200"));
}

TEST_F(GoTo, APendingEntryIsCommittedWhereItCanBeUndone) {
    Enter("A1", "3");
    TypeText("5");
    // The 5 is still being typed when the dialog opens. It belongs to A1 and must be committed
    // there before the selection moves, with its own undo step, which still works from C9.
    Jump("C9");
    EXPECT_EQ(Entered("A1"), "5");
    Command(kCmdUndo);
    EXPECT_EQ(Entered("A1"), "3");
}

TEST_F(GoTo, TheSelectionStaysWithAnEntryThatCannotBeCommittedYet) {
    TypeText("5");
    // While busy is set the entry cannot be committed, and moving away would lose its place. The
    // jump is refused with one beep. The flag gets its old value back at the end of the test.
    const ScopedValue calculating(ActiveDocument().busy, true);
    Jump("C9");
    EXPECT_EQ(TakeBeeps(), 1);
    EXPECT_EQ(ActiveSheet()->BRSele, At("A1"));
}

}  // namespace
