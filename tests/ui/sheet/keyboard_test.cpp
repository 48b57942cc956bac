#include "platform/controls.h"
#include "platform/scroll_bar.h"
#include "platform/window.h"
#include "tests/ui/sheet/sheet_test.h"

namespace {

using Keyboard = SheetTest;
using testing::ElementsAre;

std::vector<std::string> Visits(int key, Held held, int presses) {
    std::vector<std::string> visited;
    for (int i = 0; i < presses; ++i) {
        PressKey(key, held);
        visited.push_back(LBStr);
    }
    return visited;
}

TEST_F(Keyboard, TabAndEnterWalkThroughABlock) {
    Select("B2:C3");
    EXPECT_THAT(Visits(VK_TAB, {}, 4), ElementsAre("C2", "B3", "C3", "B2"));
    EXPECT_THAT(Visits(VK_TAB, kShift, 4), ElementsAre("C3", "B3", "C2", "B2"));
    EXPECT_THAT(Visits(VK_RETURN, {}, 4), ElementsAre("B3", "C2", "C3", "B2"));
    EXPECT_THAT(Visits(VK_RETURN, kShift, 3), ElementsAre("C3", "C2", "B3"));
    EXPECT_EQ(Selection(), "B2:C3");
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Keyboard, EntriesFillABlockColumnByColumn) {
    Select("A1:B3");
    TypeText("1\n2\n3\n4\n5\n6\n");
    EXPECT_EQ(Shown("A1") + Shown("A2") + Shown("A3") + Shown("B1") + Shown("B2") + Shown("B3"), "123456");
    EXPECT_EQ(HotAddress(), "A1");
    EXPECT_EQ(Selection(), "A1:B3");
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Keyboard, TheCursorStopsAtTheEdgesOfTheSheet) {
    Select("A1:B2");
    PressKey(VK_UP);
    PressKey(VK_LEFT);
    EXPECT_EQ(Selection(), "A1:B2");
    Select("FAN4096");
    for (const int key : {VK_TAB, VK_RETURN, VK_RIGHT, VK_DOWN}) PressKey(key);
    EXPECT_EQ(Selection(), "FAN4096");
}

TEST_F(Keyboard, ShiftAndArrowsMoveTheFarCorner) {
    Select("B2");
    for (const int key : {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_LEFT}) PressKey(key, kShift);
    EXPECT_EQ(Selection(), "B2:C3");
    EXPECT_EQ(HotAddress(), "B2");
    PressKey(VK_DOWN);
    EXPECT_EQ(Selection(), "B3");
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Keyboard, ArrowsLeaveANewEntryButMoveTheCaretInAnOldOne) {
    TypeText("12");
    PressKey(VK_RIGHT);
    EXPECT_EQ(Shown("A1"), "12");
    EXPECT_EQ(HotAddress(), "B1");
    PressKey(VK_LEFT);
    PressKey(VK_F2);
    PressKey(VK_LEFT);
    TypeText("0\n");
    EXPECT_EQ(Shown("A1"), "102");
}

TEST_F(Keyboard, TheFuzzyButtonFollowsTheCursor) {
    Enter("A2", "words");
    Select("A1");
    PressKey(VK_DOWN);
    EXPECT_FALSE(IsWindowEnabled(hFuzzyB));
    PressKey(VK_DOWN);
    EXPECT_TRUE(IsWindowEnabled(hFuzzyB));
}

TEST_F(Keyboard, UndoBringsBackAnEntryThatWasLeftByAKey) {
    for (const int key : {VK_TAB, VK_NEXT}) {
        Enter("A1", "1");
        TypeText("2");
        PressKey(key);
        EXPECT_EQ(Shown("A1"), "2");
        Command(kCmdUndo);
        EXPECT_EQ(Shown("A1"), "1") << key;
    }
}

TEST_F(Keyboard, WithoutACurrentCellTheKeysStartFromA1) {
    const int gIndx = AddObject("D4");
    const std::pair<int, const char*> cases[] = {{VK_TAB, "B1"}, {VK_RETURN, "A2"}, {VK_PRIOR, "A1"}};
    for (const auto& [key, address] : cases) {
        SelectGraphic(gIndx);
        PressKey(key);
        EXPECT_EQ(Selection(), address);
        EXPECT_EQ(HotAddress(), address);
        EXPECT_TRUE(ShowsWhatARepaintWould());
    }
}

TEST_F(Keyboard, PagesTurnWithinTheSheet) {
    const SHEET* sheet = ActiveSheet();
    Select("C2");
    const int page = sheet->DRows - 1;
    PressKey(VK_NEXT);
    EXPECT_EQ(sheet->TopLeft.row, page);
    EXPECT_EQ(sheet->Hot, (COORD{2, page}));
    PressKey(VK_PRIOR);
    EXPECT_EQ(HotAddress(), "C1");
    PressKey(VK_END);
    EXPECT_EQ(HotAddress(), "H8");

    ActiveSheet()->TopLeft.row = kMaxRows - page - 3;
    PressKey(VK_NEXT);
    EXPECT_EQ(sheet->TopLeft.row + sheet->DRows, kMaxRows);
    PressKey(VK_HOME);
    EXPECT_EQ(sheet->TopLeft, At("A1"));
    EXPECT_EQ(LBStr, "A1");
}

TEST_F(Keyboard, TheWindowFollowsTheCursor) {
    Enter("B2", "scrolled with the rest");
    Select("A1");
    const int rows = ActiveSheet()->DRows, cols = ActiveSheet()->DCols;
    Visits(VK_DOWN, {}, rows);
    Visits(VK_RIGHT, kShift, cols + 1);
    EXPECT_EQ(ActiveSheet()->TopLeft, (COORD{2, 1}));
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Keyboard, AKeyBeforeTheFirstPaintScrollsNothing) {
    SendMessage(hwndFrame, WM_COMMAND, kCmdNew);
    SendMessage(hwndActive, WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(HotAddress(), "B1");
    EXPECT_EQ(ActiveSheet()->TopLeft, At("A1"));
}

TEST_F(Keyboard, TheScrollBarRunsATwentiethBeyondTheUsedRows) {
    Enter("A201", "1");
    PressKey(VK_HOME);
    const int shown = ActiveSheet()->DRows;
    EXPECT_EQ(GetScrollRange(hwndActive, SB_VERT).maximum, 210 - shown);

    const std::pair<WPARAM, int> cases[] = {
        {SB_LINEUP, 0},         {SB_LINEDOWN, 1},         {SB_PAGEDOWN, shown}, {SB_THUMBTRACK, shown},
        {SB_THUMBPOSITION, 77}, {SB_BOTTOM, 201 - shown}, {SB_TOP, 0}};
    for (const auto& [code, top] : cases) {
        SendMessage(hwndActive, WM_VSCROLL, code, 77);
        EXPECT_EQ(ActiveSheet()->TopLeft.row, top) << code;
        EXPECT_EQ(GetScrollPos(hwndActive, SB_VERT), top) << code;
        EXPECT_TRUE(ShowsWhatARepaintWould()) << code;
    }
}

}  // namespace
