/*
 * Checks where pages break after entries, commands and changed settings. ColumnBreaks and
 * RowBreaks give the zero-based start of each band of columns or rows, followed by the last index
 * of the final band, so 0, 5, 10, 10 means bands 0 to 4, 5 to 9 and 10 alone. The last tests
 * interrupt a pass through the messages it lets through, and check that it starts again or gives
 * up.
 */
#include "ui/print/pagination.h"

#include "platform/window.h"
#include "tests/ui/print/print_test.h"
#include "ui/print/print_setup.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Paginating = PrintTest;

// Runs the action from inside the next pass, when that lets messages through.
void DuringNextPass(std::function<void()> action) {
    // Static because the window procedure captures nothing, and because the posted message is
    // handled after this function has returned.
    static std::function<void()> pending;
    pending = std::move(action);
    RegisterClass({.name = "Interrupter", .proc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
                       if (message == WM_COMMAND) pending();
                       return DefWindowProc(hwnd, message, wParam, lParam);
                   }});
    // Posted, not sent, so the action waits until somebody fetches messages.
    PostMessage(CreateWindow({.className = "Interrupter"}), WM_COMMAND);
}

TEST_F(Paginating, FollowsEntriesPaperAndHeadings) {
    // An empty sheet still has one band, made of the first column or row alone.
    EXPECT_THAT(ColumnBreaks(), ElementsAre(0, 0));
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 0));

    Enter("K17", "1");
    EXPECT_THAT(ColumnBreaks(), ElementsAre(0, 5, 10, 10));
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 8, 16, 16));
    EXPECT_TRUE(IsColPgBreak(ActiveSheet(), 5, false));
    // With true as the last argument, the break that pagination placed at column 5 is not
    // reported.
    EXPECT_FALSE(IsColPgBreak(ActiveSheet(), 5, true));

    ActiveSheet()->PrtParam.format = PrintFormat::RowHeadings;
    ChoosePaper(kIdLandscape);
    EXPECT_THAT(ColumnBreaks(), ElementsAre(0, 7, 10));
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 5, 10, 15, 16));
    EXPECT_FALSE(IsColPgBreak(ActiveSheet(), 5, false));
}

TEST_F(Paginating, NeitherAFirstBreakNorAWideColumnMakesAnEmptyPage) {
    // Columns A and C are each wider than a page and get a band of their own, with no empty one
    // before or between them.
    ActiveSheet()->hCWd[0] = ActiveSheet()->hCWd[2] = 2000;
    Enter("D3", "1");
    // A break above the first row would make an empty page, so only the one at A3 shows in the
    // list.
    CommandOn("A1", kCmdHorizontalBreak);
    CommandOn("A3", kCmdHorizontalBreak);
    EXPECT_THAT(ColumnBreaks(), ElementsAre(0, 1, 2, 3, 3));
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 2, 2));

    // The same command at A3 takes its break away again. A whole column as the selection sets
    // none.
    CommandOn("A3", kCmdHorizontalBreak);
    CommandOn("B:B", kCmdHorizontalBreak);
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 2));
    EXPECT_EQ(TakeBeeps(), 1);
}

TEST_F(Paginating, HasRoomForABandForEveryRow) {
    Enter("A4096", "1");
    // Each row is so tall that it needs its own band, which gives the 4096 bands expected below.
    // The tall picture in the last row adds no further one.
    std::fill_n(ActiveSheet()->hRHt, kMaxRows, 500);
    AddPicture("A4096", 50, 5000);
    Command(kCmdRepaginate);
    EXPECT_EQ(RowBands(ActiveSheet()).size(), 4096u);
    EXPECT_THAT(TakeBoxTexts(), ElementsAre());
}

TEST_F(Paginating, SmartBreaksGoBackToTheStartOfAnObject) {
    // D7 is column 3, row 6. The usual breaks at 5 and 8 would cut the picture, so they move back
    // to its start.
    GRAPHIC* picture = AddPicture("D7", 300, 300);
    Command(kCmdRepaginate);
    EXPECT_THAT(ColumnBreaks(), ElementsAre(0, 3, 6));
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 6, 9));

    // A picture that is not printed no longer holds the column break back, which returns to 5.
    picture->attr.Set(GraphicAttr::NotPrinted);
    Command(kCmdRepaginate);
    EXPECT_THAT(ColumnBreaks(), ElementsAre(0, 5, 6));
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 6, 9));

    // Without smart breaks the row break returns to 8, through the picture.
    ActiveDocument().pagination.Clear(Pagination::Smart);
    Command(kCmdRepaginate);
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 8, 9));
}

TEST_F(Paginating, SmartBreaksKeepALongTextWhole) {
    // E is column 4. A break at 5 would cut the text, so the band starts at 4, and the text runs
    // on into column 5.
    Enter("E1", std::string(25, '_'));  // 153 pixels
    EXPECT_THAT(ColumnBreaks(), ElementsAre(0, 4, 5));
}

// A page prints the texts of cells up to ten columns left of it, as the window shows them. With these
// columns a page holds eleven, each text runs on over more than forty, and a band starts at a text's cell
// rather than cut it.
TEST_F(Paginating, TextsAddPagesOnlyAsFarAsTheyPrint) {
    GrowSheet(ActiveSheet(), 23, 60);
    std::fill_n(ActiveSheet()->hCWd, ActiveSheet()->Cols, 49);
    const std::string longText(512, 'x');
    // The entries add up from step to step. F6 is column 5, and its text prints up to ten columns
    // on, so the last column is 5 + 10 = 15. M3 is column 12 and reaches 22. AK1 is column 36, so
    // full bands of eleven follow from 12: 23, then 34.
    const struct {
        const char* address;
        std::string text;
        std::vector<int> breaks;
    } steps[] = {
        {"F6", longText, {0, 5, 15}},
        {"M3", longText, {0, 5, 12, 22}},
        {"AK1", "1", {0, 5, 12, 23, 34, 36}},
    };
    for (const auto& [address, text, breaks] : steps) {
        Enter(address, text);
        EXPECT_THAT(ColumnBreaks(), ElementsAreArray(breaks)) << address;
    }
}

TEST_F(Paginating, ThePrintAreaLimitsThePagesUntilOneCellRemovesIt) {
    Enter("K17", "1");
    // C2:I4 is columns 2 to 8 and rows 1 to 3, so K17 lies outside and no longer counts.
    CommandOn("C2:I4", kCmdPrintArea);
    EXPECT_THAT(ColumnBreaks(), ElementsAre(2, 7, 8));
    EXPECT_THAT(RowBreaks(), ElementsAre(1, 3));
    // Row 4 is the first one below the area, and the area's end counts as a break.
    EXPECT_TRUE(IsRowPgBreak(ActiveSheet(), 4, false));

    CommandOn("C2", kCmdPrintArea);
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 8, 16, 16));
    EXPECT_FALSE(IsRowPgBreak(ActiveSheet(), 4, false));
}

TEST_F(Paginating, ThePrintAreaIsTrimmedAndShiftedWithItsRows) {
    // Areas are zero-based with both ends included. A5:C10 is rows 4 to 9; deleting 3:6 removes
    // rows 2 to 5, two of them in the area, and the remaining 6 to 9 move up by four to 2 to 5. An
    // area whose rows are all deleted is gone.
    const struct {
        const char *area, *rows;
        int command;
        std::optional<RECT> expected;
    } cases[] = {
        {"A5:C10", "3:6", kCmdDelete, RECT{0, 2, 2, 5}},
        {"A5:C6", "3:5", kCmdDelete, RECT{0, 2, 2, 2}},
        {"A5:C6", "4:7", kCmdDelete, std::nullopt},
        {"A5:C6", "1:2", kCmdInsert, RECT{0, 6, 2, 7}},
    };
    for (const auto& each : cases) {
        CommandOn(each.area, kCmdPrintArea);
        CommandOn(each.rows, each.command);
        EXPECT_EQ(GetPrintArea(ActiveSheet()), each.expected) << each.area << " " << each.rows;
    }
}

TEST_F(Paginating, InsertingWithoutAPrintAreaMovesTheLastRow) {
    Enter("A3", "1");
    CommandOn("1:2", kCmdInsert);
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 4));
}

TEST_F(Paginating, PasteAndUndoMoveTheLastRow) {
    Enter("A1", "1");
    CommandOn("A1", kCmdCopy);
    CommandOn("A6", kCmdPaste);
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 5));
    Command(kCmdUndo);
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 0));
}

TEST_F(Paginating, AMoveToAnotherWindowShortensItsSource) {
    Enter("A6", "1");
    // Kept because kCmdNew makes another window the active one.
    const HWND source = hwndActive;
    CommandOn("A6", kCmdCut);
    Command(kCmdNew);
    CommandOn("A1", kCmdPaste);
    // The paste emptied A6 in the source, so its last row falls from 5 to 0 although that window
    // is not active.
    EXPECT_EQ(RowBands(GetSheet(source)).back().last, 0);
}

TEST_F(Paginating, ManualModeOnlyNotesAChangeUntilAutomaticIsChosen) {
    ChooseManualPagination();
    Enter("A3", "1");
    // The entry in row 2 has not moved the breaks yet; choosing automatic in the dialog catches
    // up.
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 0));

    ExpectDialog([](HWND dialog) {
        ClickButton(dialog, kIdRepageAutomatic);
        ClickButton(dialog, IDOK);
    });
    Command(kCmdPrefsPagination);
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 2));
    EXPECT_EQ(ActiveDocument().pagination, Pagination::Automatic | Pagination::Smart);
}

TEST_F(Paginating, ABurstOfChangesPostsOneCommand) {
    for (int change = 0; change < 5; ++change) FixPageBreaks(hwndActive);
    int posted = 0;
    // Fetching with PM_REMOVE empties the queue, and each message is counted before it is
    // dispatched.
    for (MSG msg; PeekMessage(msg, PM_REMOVE); DispatchMessage(msg)) posted += msg.message == WM_COMMAND;
    EXPECT_EQ(posted, 1);
}

TEST_F(Paginating, StartsAgainWhenTheGridGrowsUnderIt) {
    // The cell at row 40, column 30 appears while the pass is under way. Its border alone makes it
    // count, so the finished breaks must reach that far.
    DuringNextPass([] { CreateCell(ActiveSheet(), 40, 30)->attrib.border = Border::Left; });
    AdjustPageBreaks(hwndActive);
    EXPECT_EQ(ColumnBreaks().back(), 30);
    EXPECT_EQ(RowBreaks().back(), 40);
}

TEST_F(Paginating, GivesUpWhenItsWindowCloses) {
    const HWND window = hwndActive;
    // With the flag cleared there is no change to ask about when the window closes.
    ActiveDocument().flags.Clear(SheetFlag::Changed);
    DuringNextPass([=] { SendMessage(window, WM_CLOSE); });
    AdjustPageBreaks(window);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(Paginating, GivesUpWhenTheProgramQuits) {
    // Completed, a pass would reach row and column 3. The unchanged breaks at the end show that
    // this one stored nothing.
    CreateCell(ActiveSheet(), 3, 3)->attrib.border = Border::Left;
    PostQuitMessage(0);
    AdjustPageBreaks(hwndActive);
    MSG msg;
    // The quit message must still be there after the pass, or the program's own message loop would
    // never end.
    EXPECT_FALSE(GetMessage(msg));
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 0));
}

}  // namespace
