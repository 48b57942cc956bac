/*
 * Sends keys and scroll messages to a sheet and checks where the cursor goes, what stays selected
 * and how far the window scrolls. Hot is the current cell, BRSele the far corner that Shift moves,
 * and TopLeft the first cell shown. Many tests end by comparing the window with a full repaint,
 * because scrolling and moving the cursor update it in parts. Tests about visibility first cut the
 * last row and column in half, so that a cell that is shown partly can be told from one shown
 * whole.
 */
#include "platform/controls.h"
#include "platform/scroll_bar.h"
#include "platform/window.h"
#include "tests/ui/sheet/sheet_test.h"
#include "ui/sheet/address.h"

namespace {

using Keyboard = SheetTest;
using testing::ElementsAre;

// The address is read after each press, so the result leaves out the starting cell and shows a
// wrap as a return to it.
std::vector<std::string> Visits(int key, Held held, int presses) {
    std::vector<std::string> visited;
    for (int i = 0; i < presses; ++i) {
        PressKey(key, held);
        visited.push_back(LBStr);
    }
    return visited;
}

// Shrinks the window so that its last row and column are cut in half.
void CutLastRowAndColumn() {
    const RECT client = GetClientRect(hwndActive);
    // The remainder leaves a whole number of cells, and half a cell more cuts the last one. For a
    // room of 500 and a size of 64 this takes off 45 + 32 = 77, and the 423 left are six cells and
    // 33 pixels of a seventh.
    const auto excess = [](int room, int size) { return room % (size + 1) + (size + 1) / 2; };
    RECT frame = GetChildRect(hwndActive);
    frame.right -= excess(client.right - ActiveSheet()->RowLblWd - 1, kCellWidth);
    frame.bottom -= excess(client.bottom - ActiveSheet()->ColLblHt - 1, kCellHeight);
    MoveWindow(hwndActive, frame);
    Repaint();
}

bool IsShownWhole(COORD cell) {
    const RECT rect = GetCellRect(hwndActive, ActiveSheet(), cell.row, cell.col),
               client = GetClientRect(hwndActive);
    // The labels end with a line at RowLblWd and ColLblHt, so a whole cell starts after it. The
    // right and bottom edges are exclusive and may equal those of the window.
    return rect.left > ActiveSheet()->RowLblWd && rect.top > ActiveSheet()->ColLblHt &&
           rect.right <= client.right && rect.bottom <= client.bottom;
}

// Tab goes along the rows and Enter down the columns, both wrap at the end of the block, and Shift
// turns them round. The block stays selected throughout.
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
    // Six entries fill A1 to A3 and then B1 to B3, and the sixth Enter wraps to the first cell.
    TypeText("1\n2\n3\n4\n5\n6\n");
    EXPECT_EQ(Shown("A1") + Shown("A2") + Shown("A3") + Shown("B1") + Shown("B2") + Shown("B3"), "123456");
    EXPECT_EQ(HotAddress(), "A1");
    EXPECT_EQ(Selection(), "A1:B3");
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Keyboard, TheCursorStopsAtTheEdgesOfTheSheet) {
    Select("A1:B2");
    // The current cell is A1, which has nothing above or to the left. A key that cannot move the
    // cursor also leaves the block as it is.
    PressKey(VK_UP);
    PressKey(VK_LEFT);
    EXPECT_EQ(Selection(), "A1:B2");
    Select("FAN4096");
    for (const int key : {VK_TAB, VK_RETURN, VK_RIGHT, VK_DOWN}) PressKey(key);
    EXPECT_EQ(Selection(), "FAN4096");
}

TEST_F(Keyboard, ShiftAndArrowsMoveTheFarCorner) {
    Select("B2");
    // The far corner goes to C2, D2, D3 and C3, while the current cell stays at B2.
    for (const int key : {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_LEFT}) PressKey(key, kShift);
    EXPECT_EQ(Selection(), "B2:C3");
    EXPECT_EQ(HotAddress(), "B2");
    // Without Shift the move starts from the current cell B2, not from the far corner C3, and the
    // block is given up.
    PressKey(VK_DOWN);
    EXPECT_EQ(Selection(), "B3");
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Keyboard, ArrowsLeaveANewEntryButMoveTheCaretInAnOldOne) {
    TypeText("12");
    // In a new entry the arrow commits the text and moves on. After F2 it moves the caret instead,
    // to between 1 and 2, so the 0 makes 102.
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
    // The button is disabled on the text in A2 and enabled again on the empty A3.
    PressKey(VK_DOWN);
    EXPECT_FALSE(IsWindowEnabled(hFuzzyB));
    PressKey(VK_DOWN);
    EXPECT_TRUE(IsWindowEnabled(hFuzzyB));
}

TEST_F(Keyboard, UndoBringsBackAnEntryThatWasLeftByAKey) {
    // Tab moves by one cell and Page Down scrolls as well. In both cases the entry must remain the
    // step that Undo takes back.
    for (const int key : {VK_TAB, VK_NEXT}) {
        Enter("A1", "1");
        TypeText("2");
        PressKey(key);
        EXPECT_EQ(Shown("A1"), "2");
        Command(kCmdUndo);
        EXPECT_EQ(Shown("A1"), "1") << key;
    }
}

// With an object selected there is no current cell. The keys act as if it were A1: Tab goes to B1,
// Enter to A2, and Page Up has nowhere to go.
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
    // A page is one row less than is shown, so the last row of one page is the first of the next.
    // The cursor goes to the top row and keeps its column.
    const int page = sheet->DRows - 1;
    PressKey(VK_NEXT);
    EXPECT_EQ(sheet->TopLeft.row, page);
    EXPECT_EQ(sheet->Hot, (COORD{2, page}));
    PressKey(VK_PRIOR);
    EXPECT_EQ(HotAddress(), "C1");
    PressKey(VK_END);
    EXPECT_EQ(HotAddress(), "H8");

    // A full page from here would start at kMaxRows - 3 and leave most of the window without rows.
    // The move is cut short so that the last row shown is the sheet's last.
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
    // The first row was 0, so this many steps end one row below those shown, and the window has to
    // scroll.
    Visits(VK_DOWN, {}, rows);
    Visits(VK_RIGHT, kShift, cols + 1);
    EXPECT_GT(ActiveSheet()->TopLeft.row, 0);
    EXPECT_GT(ActiveSheet()->TopLeft.col, 0);
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

// The window's last row and column are cut off, and the cursor must not be left there.
TEST_F(Keyboard, EveryMoveShowsTheCursorWhole) {
    CutLastRowAndColumn();
    const SHEET* sheet = ActiveSheet();
    // DRows and DCols count the cells that are cut as well. If these cells were whole, the cases
    // below would prove nothing about the edge.
    ASSERT_FALSE(IsShownWhole({0, sheet->DRows - 1})) << "the window must cut its last row";
    ASSERT_FALSE(IsShownWhole({sheet->DCols - 1, 0})) << "and its last column";
    // The cases go both ways and press on beyond the ends of the sheet: from C4060, 36 steps reach
    // row 4096 and the last four must do nothing.
    const struct {
        const char* start;
        int key;
        Held held;
        int presses;
    } cases[] = {{"A1", VK_DOWN, {}, 60},    {"A1", VK_RETURN, {}, 60},        {"A1", VK_RIGHT, {}, 30},
                 {"A1", VK_TAB, {}, 30},     {"A1", VK_DOWN, kShift, 60},      {"C4060", VK_DOWN, {}, 40},
                 {"EZZ9", VK_RIGHT, {}, 30}, {"A4096", VK_RETURN, kShift, 60}, {"FAN1", VK_TAB, kShift, 30},
                 {"A1", VK_NEXT, {}, 120},   {"A4096", VK_PRIOR, {}, 120},     {"B2", VK_HOME, {}, 1},
                 {"FAN4096", VK_END, {}, 1}, {"A1", VK_RIGHT, kCtrl, 30},      {"EZZ9", VK_RIGHT, {}, 30}};
    for (const auto& [start, key, held, presses] : cases) {
        Select(start);
        for (int i = 0; i < presses; ++i) {
            PressKey(key, held);
            // With Shift, the arrows move the far corner and may leave the current cell out of
            // view, so the corner is what has to be visible.
            const COORD cursor = held.shift ? sheet->BRSele : sheet->Hot;
            ASSERT_TRUE(IsShownWhole(cursor)) << CellAddr(cursor.row, cursor.col) << " after " << i + 1;
        }
    }
    // The last case starts at EZZ9, whose column index is 4081. Fourteen steps reach FAN, and the
    // rest stay there.
    EXPECT_EQ(HotAddress(), "FAN9");
}

// A page turns the rows only, but its cursor may stand in a column cut off at the edge or scrolled away.
TEST_F(Keyboard, APageKeyBringsBackTheCursorsColumn) {
    CutLastRowAndColumn();
    const SHEET* sheet = ActiveSheet();
    const int lastCol = sheet->DCols - 1;
    Select(CellAddr(0, lastCol));
    PressKey(VK_NEXT);
    EXPECT_TRUE(IsShownWhole(sheet->Hot)) << HotAddress();
    EXPECT_EQ(sheet->Hot.col, lastCol);

    // Two pages to the right put the cursor's column beyond the left edge. Page Up, though it
    // moves by rows, has to scroll back sideways too.
    SendMessage(hwndActive, WM_HSCROLL, SB_PAGEDOWN);
    SendMessage(hwndActive, WM_HSCROLL, SB_PAGEDOWN);
    ASSERT_GT(sheet->TopLeft.col, lastCol);
    PressKey(VK_PRIOR);
    EXPECT_TRUE(IsShownWhole(sheet->Hot)) << HotAddress();
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Keyboard, AnEntryInABlockKeepsTheNextCellInView) {
    CutLastRowAndColumn();
    Select("B1:B100");
    // The cursor moves because of the committed entry, not an arrow key, and must still not stop
    // in the cut row. Sixty entries from B1 lead to B61.
    for (int i = 0; i < 60; ++i) {
        TypeText("1\n");
        ASSERT_TRUE(IsShownWhole(ActiveSheet()->Hot)) << HotAddress();
    }
    EXPECT_EQ(HotAddress(), "B61");
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Keyboard, AKeyBeforeTheFirstPaintScrollsNothing) {
    // The messages are sent directly, so the key arrives before the new window has been painted.
    // The number of cells shown is not known by then, and the move must not scroll on the strength
    // of it.
    SendMessage(hwndFrame, WM_COMMAND, kCmdNew);
    SendMessage(hwndActive, WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(HotAddress(), "B1");
    EXPECT_EQ(ActiveSheet()->TopLeft, At("A1"));
}

TEST_F(Keyboard, TheScrollBarRunsATwentiethBeyondTheUsedRows) {
    Enter("A201", "1");
    PressKey(VK_HOME);
    const int shown = ActiveSheet()->DRows;
    // The last used row has index 200, and a twentieth of that is 10. The bar's maximum is 210
    // less the rows shown, since its position is that of the top row.
    EXPECT_EQ(GetScrollRange(hwndActive, SB_VERT).maximum, 210 - shown);

    // Each case starts where the one before ended. A page from row 1 adds shown - 1 and gives
    // shown. Tracking the thumb moves nothing although it carries 77, and releasing it there does.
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

// At the bottom the last used row is the last one shown whole.
TEST_F(Keyboard, TheScrollBarsReachTheLastRowAndColumnWhole) {
    CutLastRowAndColumn();
    Enter("A201", "1");
    PressKey(VK_HOME);
    // A cut row must not count as shown: A201 has to be whole at the bottom, and the row below it
    // is the one that is cut.
    SendMessage(hwndActive, WM_VSCROLL, SB_BOTTOM);
    EXPECT_TRUE(IsShownWhole(At("A201")));
    EXPECT_FALSE(IsShownWhole(At("A202")));
    EXPECT_TRUE(IsShownWhole({0, ActiveSheet()->TopLeft.row}));

    constexpr int kFarBeyond = 9000;
    // 9000 is past the last row and column, so both positions are limited. The limit has to leave
    // the last cell whole, not just partly in view.
    SendMessage(hwndActive, WM_VSCROLL, SB_THUMBPOSITION, kFarBeyond);
    SendMessage(hwndActive, WM_HSCROLL, SB_THUMBPOSITION, kFarBeyond);
    EXPECT_TRUE(IsShownWhole(At("FAN4096")));
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

}  // namespace
