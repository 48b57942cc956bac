// From typed text to a cell, and from the cell back into the edit pane.
#include "engine/entry.h"

#include "engine/store.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"

namespace {

using EntryTest = ProgramTest;

TEST_F(EntryTest, ClassifiesWhatIsTyped) {
    using enum CellType;
    const struct {
        const char* typed;
        CellType type;
        const char* shown;
    } cases[] = {
        {"12", Number, "12"},
        {"$1,234.5", Number, "$1,234.50"},
        {"(12)", Number, "(12)"},
        {"12%", Number, "12%"},
        {"+12", Text, "+12"},
        {"15-jan-95", Number, "01/15/95"},
        {"1/15/95 3:30 pm", Number, "15:30:00 01/15/95"},
        {"1/1/2080", Text, "1/1/2080"},
        {"7/4/1776", Text, "7/4/1776"},
        {"=", Text, "="},
        {"==1", Text, "==1"},
        {"=1<2", FormulaLogical, "T"},
        {"=today()", FormulaNumber, "01/15/95"},
        {"=1/0", MathError, "!MATH"},
    };
    // Each case has a cell of its own down column A, because a cell keeps its format: the percent
    // of one case would otherwise show in the next.
    int row = 0;
    for (const auto& [typed, type, shown] : cases) {
        const std::string address = CellAddr(row++, 0);
        Enter(address, typed);
        EXPECT_EQ(CellAt(address)->dType, type) << typed;
        EXPECT_EQ(Shown(address), shown);
    }
}

TEST_F(EntryTest, AFormulaLosesItsBlanksButNotThoseInQuotes) {
    ActiveDocument().flags.Clear(SheetFlag::UpdateExtRefs);
    // A doubled quote does not end a text, and an apostrophe within double quotes is an ordinary
    // character. A pair of apostrophes protects the blanks of a name, but a single one with no
    // partner protects nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"= 1 +\t2 ", "=1+2"},
        {R"(= "a "" b" & " c)", R"(="a "" b"&" c)"},
        {R"(= "it's" & " '")", R"(="it's"&" '")"},
        {"= 'Srv' | 'My Book.FZS' ! 'A1'", "='Srv'|'My Book.FZS'!'A1'"},
        {"=1 ' 2", "=1'2"},
    };
    for (const auto& [typed, stored] : cases) {
        Enter("A1", typed);
        EXPECT_EQ(Entered("A1"), stored);
        EXPECT_EQ(GetWindowText(hCellTextEdit), stored);
    }
}

TEST_F(EntryTest, AnEmptiedCellKeepsItsFormat) {
    Enter("A1", "12%");
    Enter("A1", "");
    Enter("A1", "5");
    // The percent format came with the first entry and outlived the emptying, so a plain 5 is
    // stored as 5 and shown a hundredfold.
    EXPECT_EQ(Shown("A1"), "500%");
}

TEST_F(EntryTest, TheButtonsAndTheDisplayFollowTheCurrentCell) {
    const auto buttons = [] { return std::pair(IsWindowEnabled(hFuzzyB), IsWindowEnabled(hCrispB)); };
    Enter("A1", "100");
    EXPECT_EQ(buttons(), std::pair(true, false));
    Select("A1:B1");
    Command(kCmdFuzzify);
    Enter("A2", "=A1*2");
    EXPECT_EQ(buttons(), std::pair(false, false));

    Select("A1");
    EXPECT_EQ(buttons(), std::pair(false, true));
    EXPECT_EQ(GetWindowText(hCellTextEdit), "");
    EXPECT_FALSE(hActiveEdit);
    ASSERT_TRUE(gQKFzDsp);
    EXPECT_DOUBLE_EQ(gQKFzDsp->LimHigh, 110);

    // The formula turns crisp while it is the current cell.
    Enter("A1", "7");
    Select("A2");
    ASSERT_TRUE(gQKFzDsp);
    // A2 is still fuzzy when it is selected, as the change to A1 has not reached it. The
    // recalculation that runs here makes it crisp, and its display must go.
    Settle();
    EXPECT_FALSE(gQKFzDsp);
}

TEST_F(EntryTest, LeavingAMemberOfALockedRangeStoresNothing) {
    Enter("A1", "1");
    CellAt("A1")->attrib.links = LinkMark::InRange;
    // The mark was set behind the program's back, so A1 is left and selected anew before the
    // typing.
    Select("B1");
    Select("A1");
    TypeText("9\t");
    EXPECT_EQ(Entered("A1"), "1");
    EXPECT_EQ(TakeBeeps(), 1);
}

TEST_F(EntryTest, ACommitDuringACalculationStepKeepsTheTyping) {
    TypeText("9");
    ActiveDocument().busy = true;
    // The move to D4 would commit the 9. While the document is busy it is refused with a beep, and
    // A1 stays current with nothing stored.
    SetHotCell(hwndActive, ActiveSheet(), 3, 3);
    ActiveDocument().busy = false;
    EXPECT_EQ(TakeBeeps(), 1);
    EXPECT_EQ(ActiveSheet()->Hot, At("A1"));
    EXPECT_FALSE(CellAt("A1"));
    // Enter alone is sent, so the 9 that is stored can only be the one typed before the refusal.
    TypeText("\n");
    EXPECT_EQ(Entered("A1"), "9");
}

}  // namespace
