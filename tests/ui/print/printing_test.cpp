/*
 * Prints sheets to a PDF through the program's own commands and reads the result back as words,
 * line widths and the bounds of a colour. Answers for dialogs, boxes and file pickers are queued
 * before the command that asks for them, because the command returns after its dialog has closed.
 * Expected coordinates count from the page's corner: with cells of 99 pixels and a line of one,
 * the column with index n begins at 100n + 1 on a page without headings. Some tests act inside the
 * open print dialog, or call the job directly to act between its pages.
 */
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/paint.h"
#include "tests/support/pdf_reader.h"
#include "tests/ui/print/print_test.h"
#include "ui/print/job.h"
#include "ui/print/print_setup.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Words = std::vector<std::string>;

// The printable rectangle starts a quarter inch and a margin from the paper's corner.
constexpr int kPageCorner = 120;

class Printing : public PrintTest {
protected:
    static NativePath Pdf() { return ProgramPath("out.pdf"); }

    // The print dialog is answered first and the file dialog second. The result has one list of
    // words for each page, so its size is also the number of pages.
    static std::vector<Words> PrintAll() {
        AnswerDialog(IDOK);
        AnswerFileDialog(Pdf());
        Command(kCmdPrint);
        return PdfWords(Pdf());
    }

    // The handler runs after this function has returned, when the print command opens its dialog,
    // so it captures both pointers by value. The strings must live until then, as literals do.
    static void AskForPages(const char* from, const char* to) {
        ExpectDialog([=](HWND dialog) {
            ClickButton(dialog, kIdSomePages);
            FillField(dialog, kIdFromPage, from);
            FillField(dialog, kIdToPage, to);
            ClickButton(dialog, IDOK);
        });
    }

    // Every cell gets its own address, in lower case.
    static void Fill(char lastColumn, int lastRow) {
        for (char column = 'a'; column <= lastColumn; ++column)
            for (int row = 1; row <= lastRow; ++row)
                Enter(column + std::to_string(row), column + std::to_string(row));
    }

    // The focus may be on the dialog itself or on one of its controls. Whichever has kIdJobPage as
    // a child is the dialog.
    static HWND ProgressDialog() {
        const HWND focus = GetFocus();
        return GetDlgItem(focus, kIdJobPage) ? focus : GetParent(focus);
    }

    // Two pixels of tolerance on each edge allow for the rounding between sheet pixels and dots of
    // the PDF.
    static void ExpectNear(const RECT& actual, const RECT& expected) {
        for (const auto edge : {&RECT::left, &RECT::top, &RECT::right, &RECT::bottom})
            EXPECT_NEAR(actual.*edge, expected.*edge, 2);
    }
};

// The breaks fall before C, before E and before row 3, which gives three bands of columns and two
// of rows. Page 1 is A to B of rows 1 and 2, so pages 2 and 3 finish those rows and page 4 starts
// again at A with row 3.
TEST_F(Printing, ARangeOfPagesGoesAcrossFirstAndLeavesTheViewAlone) {
    ActiveSheet()->PrtParam.format =
        PrintFormat::PageHeadings | PrintFormat::RowHeadings | PrintFormat::ColumnHeadings;
    Fill('f', 3);
    CommandOn("C1", kCmdVerticalBreak);
    CommandOn("E1", kCmdVerticalBreak);
    CommandOn("A3", kCmdHorizontalBreak);
    // The copy is taken after the breaks are set, so a later difference in the corners can come
    // from the printing alone.
    const SHEET before = *ActiveSheet();
    AskForPages("2", "4");
    AnswerFileDialog(Pdf());
    Command(kCmdPrint);

    EXPECT_THAT(PdfWords(Pdf()),
                ElementsAre(Words{"Untitled-0", "page", "2", "C", "D", "1", "c1", "d1", "2", "c2", "d2"},
                            Words{"Untitled-0", "page", "3", "E", "F", "1", "e1", "f1", "2", "e2", "f2"},
                            Words{"Untitled-0", "page", "4", "A", "B", "3", "a3", "b3"}));
    EXPECT_EQ(ActiveSheet()->TopLeft, before.TopLeft);
    EXPECT_EQ(ActiveSheet()->BotRight, before.BotRight);
    EXPECT_TRUE(IsWindowEnabled(hwndFrame));
}

// Seven columns and nine rows need two pages each way. A cell that was also drawn on a
// neighbouring page would appear as an extra word there.
TEST_F(Printing, EveryCellIsOnItsOwnPageOnlyEvenWithObjectsUnclipped) {
    ActiveSheet()->PrtParam.format = PrintFormat::ObjectsUnclipped;
    Fill('g', 9);
    std::vector<Words> expected(4);
    // The second band of rows adds 2 to the page's index and the second band of columns adds 1: g9
    // goes to 2 + 1 = 3, the last page. Rows are the outer loop because the words of a page are
    // read line by line.
    for (int row = 1; row <= 9; ++row)
        for (char column = 'a'; column <= 'g'; ++column)
            expected[(row > 8 ? 2 : 0) + (column > 'e')].push_back(column + std::to_string(row));
    EXPECT_THAT(PrintAll(), ElementsAreArray(expected));
}

TEST_F(Printing, TextThatRunsInFromTheNextPageIsPrintedWhereItFalls) {
    // Aligned right, the text ends in D and runs to the left over the break into the columns of
    // page 1. The 40 spaces keep the two words far enough apart to fall on different pages.
    Enter("D1", "beginning" + std::string(40, ' ') + "end");
    CellAt("D1")->attrib.align = Align::Right | Align::Top;
    CommandOn("D1", kCmdVerticalBreak);
    EXPECT_THAT(PrintAll(), ElementsAre(Words{"beginning"}, Words{"end"}));
}

TEST_F(Printing, NoPageIsAnEmptyGridForATextThatItCannotShow) {
    ActiveSheet()->PrtParam.format = PrintFormat::Gridlines;
    // The text is far wider than the five columns of one page, so it has to continue over several.
    // The exact number depends on the font, and the test asks for at least three, none of them
    // without words.
    Enter("A6", std::string(512, 'x'));
    const std::vector<Words> pages = PrintAll();
    EXPECT_GE(pages.size(), 3u);
    EXPECT_THAT(pages, testing::Each(testing::Not(testing::IsEmpty())));
}

// Each row and column is 100 pixels, which is no whole number of dots at 100 (about where a reader on the
// screen draws a page), 150 or 300 to the inch, so the lines fall at every fraction of a dot. The heading
// boxes and the borders have one pen, the grid another.
TEST_F(Printing, LinesOfOneKindPrintAtOneWeight) {
    ActiveSheet()->PrtParam.format =
        PrintFormat::Gridlines | PrintFormat::RowHeadings | PrintFormat::ColumnHeadings;
    // The borders lie under D in rows 1 to 7. The x in E7 takes the printed area to five columns
    // and seven rows, and those are the counts behind the strings below.
    for (int row = 0; row < 7; ++row) CreateCell(ActiveSheet(), row, 3)->attrib.border = Border::Bottom;
    Enter("E7", "x");
    PrintAll();
    ASSERT_EQ(PdfWords(Pdf()).size(), 1u);

    const SIZE headings = PrintedHeadings(ActiveSheet());
    // The cells start after the headings and one line. Adding 5 moves a scan off the line and into
    // the cell, where it crosses lines instead of running along one.
    const int cells = kPageCorner + headings.cx + 1, rows = kPageCorner + headings.cy + 1, inside = 5;
    // A scan down meets the top and bottom of the column headings and then one line under each of
    // the seven rows, nine in all. A scan across meets two lines around the row headings and five
    // after the columns, seven in all.
    const struct {
        Scan scan;
        int at;
        std::string_view kinds;  // of the lines met in order: h for the headings' pen, g for the grid's
    } scans[] = {
        {Scan::Down, cells + 200 + inside, "hhggggggg"},  // column C
        {Scan::Down, cells + 300 + inside, "hhhhhhhhh"},  // column D, with borders under its cells
        {Scan::Down, kPageCorner + inside, "hhhhhhhhh"},  // the row headings
        {Scan::Across, rows - 2, "hhhhhhh"},              // the column headings, below their letters
        {Scan::Across, rows + 300 + inside, "hhggggg"},   // row 4
    };
    // Widths are collected afresh for each resolution, since a pen may rightly be a different
    // number of dots wide at each. Within one resolution a kind must have a single width.
    for (const int dotsPerInch : {100, 150, 300}) {
        std::map<char, std::set<int>> weights;
        for (const auto& [scan, at, kinds] : scans) {
            const std::vector<int> widths = PdfLineWidths(Pdf(), 1, dotsPerInch, scan, at);
            EXPECT_EQ(widths.size(), kinds.size()) << dotsPerInch << " to the inch, at " << at;
            // A wrong count has been reported above without ending the test, so the loop stops at
            // the shorter of the two and reads past neither.
            for (size_t line = 0; line < std::min(widths.size(), kinds.size()); ++line)
                weights[kinds[line]].insert(widths[line]);
        }
        EXPECT_THAT(weights['h'], testing::SizeIs(1)) << dotsPerInch << " to the inch";
        EXPECT_THAT(weights['g'], testing::SizeIs(1)) << dotsPerInch << " to the inch";
    }
}

// A long text in the fourth and in the last row of the page runs over columns B to E, and D has borders on
// the text's row and on the rows next to it. The text's fill must leave every line across the page, and
// stop as far short of the line below it as of the line above, as it does on the screen.
TEST_F(Printing, AnOverflowingTextLeavesTheLinesAroundItsRow) {
    ActiveSheet()->PrtParam.format = PrintFormat::Gridlines;
    const std::string blank = "a" + std::string(200, ' ');
    Enter("A4", blank);
    Enter("A8", blank);
    // The indexes are rows 3, 4 and 5 of column D, so the text in A4 has borders above it, below
    // it and in its own row.
    for (const int row : {2, 3, 4})
        CreateCell(ActiveSheet(), row, 3)->attrib.border =
            Border::Left | Border::Right | Border::Top | Border::Bottom;
    PrintAll();

    const int cells = kPageCorner + 1, lines = 9;  // the top one and one below each row
    for (const int dotsPerInch : {100, 150, 300}) {
        // These scans go down the middle of C and D, one without borders and one with them. Both
        // must count nine lines, so a border may not add a line next to the grid's, and the fill
        // may not erase one.
        for (const int column : {2, 3}) {
            EXPECT_EQ(PdfLines(Pdf(), 1, dotsPerInch, Scan::Down, cells + 100 * column + 50).size(), lines)
                << dotsPerInch << " to the inch, column " << column;
        }
        // The first scan, in the middle of C, gives the horizontal lines. The second is at the
        // edge between B and C, where it follows the vertical line and shows where the text's fill
        // interrupts it.
        const std::vector<PdfLine> across = PdfLines(Pdf(), 1, dotsPerInch, Scan::Down, cells + 250);
        const std::vector<PdfLine> along = PdfLines(Pdf(), 1, dotsPerInch, Scan::Down, cells + 200);
        // This must stop the test on a wrong count, because the loop below reads as far as
        // across[8].
        ASSERT_EQ(across.size(), lines);
        // The indexes 3 and 7 are the rows of A4 and A8. Entry 0 is the top line of the page, so
        // across[row] lies above the row and across[row + 1] below it.
        for (const int row : {3, 7}) {
            const PdfLine above = across[row], below = across[row + 1];
            // The first run that ends beyond the start of the line above contains that line and
            // what is left of the vertical line under it. The next run begins where the fill ends.
            // The two remainders may differ by one dot.
            const auto stub =
                std::ranges::find_if(along, [&](const PdfLine& run) { return run.end() > above.start; });
            ASSERT_TRUE(stub != along.end() && std::next(stub) != along.end());
            EXPECT_NEAR(stub->end() - above.end(), below.start - std::next(stub)->start, 1)
                << dotsPerInch << " to the inch, row " << row + 1;
        }
    }
}

TEST_F(Printing, AnObjectIsSplitOverItsPagesWithoutSmartPagination) {
    // Without Smart, the page break after column E may go through the picture.
    ActiveDocument().pagination.Clear(Pagination::Smart);
    AddPicture("E2", 150, 50);
    PrintAll();
    // E starts at 401 and the picture 10 further on, at 411. The page's cells end at 501, so 90 of
    // the 150 pixels are printed here, and the other 60 follow on page 2 from 1 to 61.
    ExpectNear(PdfColourBounds(Pdf(), 1, kPictureColour),
               OffsetRect({411, 111, 501, 161}, kPageCorner, kPageCorner));
    ExpectNear(PdfColourBounds(Pdf(), 2, kPictureColour),
               OffsetRect({0, 111, 61, 161}, kPageCorner, kPageCorner));
}

// The picture grows to the full width of 576, which is 3.76 times its 153. Its height of 30
// becomes about 113, and centred in 816 that runs from about 352 to 464.
TEST_F(Printing, PrintObjectEnlargesEvenAnObjectThatIsNotPrinted) {
    AddPicture("B2", 153, 30)->attr.Set(GraphicAttr::NotPrinted);
    SelectGraphic(0);
    AnswerFileDialog(Pdf());
    Command(kCmdPrintObject);
    ExpectNear(PdfColourBounds(Pdf(), 1, kPictureColour),
               OffsetRect({0, 352, 576, 464}, kPageCorner, kPageCorner));
}

// The box texts, checked together at the end, are in the order of the steps. The first asks about
// a changed sheet, the second about a changed printer, and the third and fifth about breaks that
// cannot be used.
TEST_F(Printing, ManualPaginationAsksWhyItIsOutOfDate) {
    Enter("A1", "old");
    ChooseManualPagination();
    Enter("A2", "new");
    // No keeps the old pages, and those end at row 1, so the new text in A2 is not printed.
    AnswerBox(IDNO);
    EXPECT_THAT(PrintAll(), ElementsAre(Words{"old"}));

    ActiveSheet()->PrintSU->PrtSetup[0] = 'x';
    AnswerBox(IDCANCEL);
    Command(kCmdPrint);

    // Row 5000 is beyond the sheet's 4096 rows. The printer's setup still differs too, but
    // unusable breaks are asked about first. Refusing to repaginate then leaves nothing to print
    // from, which a further box reports.
    ActiveSheet()->PrintSU->RowBrk[1] = 5000;
    AnswerBox(IDNO);
    Command(kCmdPrint);

    // The file of the first print is still there. Without this, its words could be read again if
    // the last print wrote nothing.
    DeleteFile(Pdf());
    AnswerBox(IDYES);
    EXPECT_THAT(PrintAll(), ElementsAre(Words{"old", "new"}));
    EXPECT_THAT(
        TakeBoxTexts(),
        ElementsAre("Untitled-0 has been chaned since last paged.  Repaginate before printing?",
                    "The printer has chaned since Untitled-0 was last paged.  Repaginate before printing? ",
                    "Untitled-0 must be paged before printing.  Ok to repaginate? ",
                    "Printer Setup / Repagination Info Missing!",
                    "Untitled-0 must be paged before printing.  Ok to repaginate? "));
}

TEST_F(Printing, AFailedJobSaysSoAndLeavesNoFile) {
    // The hook makes the writes fail until it is replaced, so it is emptied before the checks.
    SetFileFaultHook([](FileStep step) { return step == FileStep::Write; });
    PrintAll();
    SetFileFaultHook({});
    EXPECT_FALSE(FileExists(Pdf()));
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Cannot print Tarvenix - Untitled-0!"));
    EXPECT_EQ(TakeBeeps(), 1);
}

TEST_F(Printing, CancellingIsSilentAndLeavesNoFile) {
    // An empty answer stands for a cancelled file dialog, which ends the command before there is a
    // job.
    AnswerDialog(IDOK);
    AnswerFileDialog(std::nullopt);
    Command(kCmdPrint);

    int pagesDrawn = 0;
    AnswerFileDialog(Pdf());
    RunPrintJob(hwndActive, {3, {1, 3}, [&](const SheetCanvas&, const RECT&, int page) {
                                 ++pagesDrawn;
                                 EXPECT_EQ(GetDlgItemText(ProgressDialog(), kIdJobPage),
                                           "page " + std::to_string(page) + " of 3");
                                 // The message is posted and not sent, so page 2 is finished
                                 // before the job sees it. Page 3 is then not drawn, and the count
                                 // stays at 2.
                                 if (page == 2) PostMessage(ProgressDialog(), WM_COMMAND, kIdJobCancel);
                             }});
    EXPECT_EQ(pagesDrawn, 2);
    EXPECT_FALSE(FileExists(Pdf()));
    EXPECT_TRUE(IsWindowEnabled(hwndFrame));
}

// The change is made behind the open print dialog. The request to repaginate must wait, or the job
// would find other breaks than those it started with.
TEST_F(Printing, AChangeDuringTheJobIsPaginatedAfterIt) {
    Enter("A1", "first");
    ExpectDialog([](HWND dialog) {
        CreateCell(ActiveSheet(), 20, 0)->attrib.border = Border::Left;
        SendMessage(hwndActive, WM_COMMAND, kCmdRepaginate);
        // One band from row 0 to row 0: the pages are still those of A1 alone.
        EXPECT_THAT(RowBreaks(), ElementsAre(0, 0));
        ClickButton(dialog, IDOK);
    });
    AnswerFileDialog(Pdf());
    Command(kCmdPrint);
    EXPECT_THAT(PdfWords(Pdf()), ElementsAre(Words{"first"}));
    // The postponed request has now been carried out. Bands start at rows 0, 8 and 16, and 20 is
    // the last row, the one with the new border.
    EXPECT_THAT(RowBreaks(), ElementsAre(0, 8, 16, 20));
    EXPECT_EQ(ActiveSheet()->BotRight.row, 20);
}

TEST_F(Printing, TheWindowKeepsItsPixelsDuringTheJob) {
    Enter("A1", "first");
    const std::vector<COLORREF> before = WindowPixels(hwndActive);
    // The repaint is forced while the dialog is open, when the sheet could still be measured for
    // the printer. Cancelling the dialog means that no file has to be named.
    ExpectDialog([&](HWND dialog) {
        InvalidateWindow(hwndActive, true);
        UpdateWindow(hwndActive);
        EXPECT_TRUE(WindowPixels(hwndActive) == before);
        ClickButton(dialog, IDCANCEL);
    });
    Command(kCmdPrint);
}

// The picture is put in the sheet's list directly, with no command to mark the pages as out of
// date. G is the seventh column, beyond the five of the first page, so a second page proves that
// the object was noticed.
TEST_F(Printing, AutomaticPaginationCatchesAChangeThatNobodyReported) {
    AddPicture("G1", 50, 50);
    EXPECT_EQ(PrintAll().size(), 2u);
}

TEST_F(Printing, BadPageNumbersAreRefusedAndARangeWithoutPagesMakesNoJob) {
    ExpectDialog([](HWND dialog) {
        ClickButton(dialog, kIdSomePages);
        // The dialog stays open after each refusal, so one visit tries all the pairs. 65537 would
        // be 1 if cut to 16 bits, and 32768 is one more than a signed 16-bit number holds. The
        // last pair is accepted and closes the dialog.
        for (const auto& [from, to] :
             {std::pair{"0", "1"}, {"+1", "1"}, {"65537", "1"}, {"3", "2"}, {"1", "32768"}, {"2", "9"}}) {
            FillField(dialog, kIdFromPage, from);
            FillField(dialog, kIdToPage, to);
            ClickButton(dialog, IDOK);
        }
    });
    Command(kCmdPrint);
    const std::string from = "Invalid 'From' page specified", to = "Invalid 'To' page specified";
    // Five refusals for six pairs. The range 2 to 9 has no pages in an empty sheet, and no answer
    // for a file dialog was queued because none may open.
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(from, from, from, to, to));
}

}  // namespace
