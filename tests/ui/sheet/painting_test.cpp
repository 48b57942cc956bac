/*
 * Enters texts, numbers, formats and objects, and judges from the window's pixels how they were
 * painted. Mostly a cell's dark pixels are counted: none means nothing ran into it, and an
 * unchanged count means its own text was left alone. Some tests write straight into the sheet's
 * fields and then repaint, which checks painting afresh. Others leave out the repaint after a
 * change, so that the stepwise redrawing itself is what gets measured.
 */
#include "engine/store.h"
#include "platform/rect.h"
#include "tests/ui/sheet/sheet_test.h"
#include "ui/prefs/general_prefs.h"

namespace {

using Painting = SheetTest;

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// Three and a half cells wide, and more.
const std::string kLongText(24, 'M');

// The alignment is written straight into the cell, which exists once the text is entered. No
// command is involved, so follow this with Show.
void EnterRightAligned(std::string_view address, std::string_view text) {
    Enter(address, text);
    CellAt(address)->attrib.align = Align::Right | Align::VCenter;
}

// Paints afresh with the selection out of the way.
void Show() {
    // InkIn needs a cell that is not highlighted, and H8 lies clear of the cells that the tests
    // measure.
    Select("H8");
    Repaint();
}

TEST_F(Painting, TextRunsOnUntilItMeetsAnother) {
    Enter("C1", "5");
    Show();
    // The digit is counted on its own first. Later the same count shows that the long text from A1
    // stops before C1 and does not paint over it.
    const int five = InkIn("C1");
    Enter("A1", kLongText);
    Show();
    EXPECT_GT(InkIn("B1"), 0);
    EXPECT_EQ(InkIn("C1"), five);
    EXPECT_EQ(InkIn("D1"), 0);

    // Emptying C1 lets the text run on to D1. There is no Repaint here, so the redrawing after the
    // entry has to extend the text.
    Enter("C1", "");
    Select("H8");
    EXPECT_GT(InkIn("D1"), 0);
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Painting, TextRunningLeftStopsAtItsNeighbourHoweverLongItIs) {
    Enter("B1", "b");
    Show();
    const int letter = InkIn("B1");
    // Going by kLongText, 12 letters fill more than one and a half cells and so need B1, while 40
    // fill more than five and would run across A1 and into the labels.
    for (const int length : {12, 40}) {
        EnterRightAligned("C1", std::string(length, 'M'));
        Show();
        EXPECT_EQ(InkIn("A1"), 0) << length;
        EXPECT_EQ(InkIn("B1"), letter) << length;
        EXPECT_GT(InkIn("C1"), 0) << length;
    }
}

TEST_F(Painting, TextThatReachesTheLabelsIsTakenAwayWhole) {
    EnterRightAligned("C1", kLongText);
    Show();
    EXPECT_GT(InkIn("A1"), 0);
    // The old text covered three columns and the new one is a single letter, so all that was drawn
    // to the left has to be erased, again without a Repaint.
    Enter("C1", "x");
    Select("H8");
    EXPECT_EQ(InkIn("A1"), 0);
}

TEST_F(Painting, ClippedTextStaysInItsCell) {
    Enter("A1", kLongText);
    CellAt("A1")->attrib.align = Align::General | Align::Clip;
    Show();
    EXPECT_GT(InkIn("A1"), 0);
    EXPECT_EQ(InkIn("B1"), 0);
}

TEST_F(Painting, ANumberThatDoesNotFitShowsAsHashes) {
    ActiveSheet()->hCWd[1] = 44;
    Enter("B1", "1.23456e100");
    Enter("B2", "9.87654e-99");
    Enter("B3", "7");
    Show();
    // Two different numbers with equal ink show that hashes stand there and not digits. They must
    // also outweigh a single digit and stay out of both neighbours.
    EXPECT_EQ(InkIn("B1"), InkIn("B2"));
    EXPECT_GT(InkIn("B1"), InkIn("B3"));
    EXPECT_EQ(InkIn("A1") + InkIn("C1"), 0);
}

TEST_F(Painting, HiddenCellsPaintNothing) {
    Enter("A1", "left");
    Enter("B1", "12345");
    Enter("A2", "67890");
    Enter("B3", kLongText);
    Show();
    const int left = InkIn("A1");
    // Column B and row 2 get no size. B1 and B3 vanish with the column and A2 with the row, and
    // the long text of B3 must not run out into A3 or C3.
    ActiveSheet()->hCWd[1] = ActiveSheet()->hRHt[1] = 0;
    Repaint();
    EXPECT_EQ(InkIn("A1"), left);
    EXPECT_EQ(InkIn("C1") + InkIn("A3") + InkIn("C3"), 0);
    // The limits are columns and rows, not pixels: column 1 and row 2 on both sides, which is B3
    // itself.
    EXPECT_EQ(CellAt("B3")->DspLim, (RECT{1, 2, 1, 2}));
}

TEST_F(Painting, TextRunsIntoViewFromTenColumnsAwayAtMost) {
    Enter("A1", std::string(200, 'M'));
    // With K as the first column in view, A is ten columns away and its text still shows. With L
    // it is eleven away and is left out, though 200 letters would be long enough to reach it.
    ActiveSheet()->TopLeft.col = 10;
    Repaint();
    EXPECT_GT(InkIn("K1"), 0);
    ActiveSheet()->TopLeft.col = 11;
    Repaint();
    EXPECT_EQ(InkIn("L1"), 0);
}

TEST_F(Painting, OnlyFuzzyValuesCarryTheFlag) {
    Enter("A1", "=FzGallery(1,3,1)");
    Enter("A2", "2");
    Show();
    const auto flagPixels = [](std::string_view address) {
        // The flag is looked for in the leftmost 8 pixels of the cell, by its own colour.
        const RECT cell = RectOf(address);
        return CountPixels(hwndActive, {cell.left, cell.top, cell.left + 8, cell.bottom}, FzVFColor);
    };
    EXPECT_GT(flagPixels("A1"), 10);
    EXPECT_EQ(flagPixels("A2"), 0);
}

TEST_F(Painting, BordersLieOnTheGridLines) {
    CreateCell(ActiveSheet(), 1, 1)->attrib.border = Border::Left | Border::Bottom;
    Show();
    const auto [left, top, right, bottom] = RectOf("B2");
    // The left border is the pixel column just before the cell's rectangle and the bottom border
    // the pixel row just after it, each as long as the cell. The last check finds no line on the
    // right, where none was set.
    EXPECT_EQ(CountPixels(hwndActive, {left - 1, top, left, bottom}, kBlack), kCellHeight);
    EXPECT_EQ(CountPixels(hwndActive, {left, bottom, right, bottom + 1}, kBlack), kCellWidth);
    EXPECT_EQ(CountPixels(hwndActive, {right, top, right + 1, bottom}, kBlack), 0);
}

TEST_F(Painting, ABlockIsInvertedButForTheCurrentCell) {
    Select("B2:D5");
    const std::pair<const char*, COLORREF> cases[] = {
        {"B2", kWhite}, {"C2", kBlack}, {"D5", kBlack}, {"E5", kWhite}, {"A1", kWhite}};
    for (const auto& [address, colour] : cases)
        EXPECT_EQ(WindowPixel(hwndActive, CellCentre(address)), colour) << address;
}

TEST_F(Painting, RecalculatedCellsAreRedrawnUnderTheHighlightAndBesideLongTexts) {
    Enter("B2", "=A1*2");
    Enter("A3", kLongText);
    Enter("B3", "=if(A1=1,\"\",\"cut\")");
    Enter("B4", "=if(A1=1,\"" + kLongText + "\",\"short\")");
    // With 1 in A1, B3 is empty and lets the text of A3 run over it, while B4 itself holds a long
    // text. With 2, B3 cuts A3 off and B4 is short. Going back to 1 tests both changes in the
    // other direction.
    for (const char* value : {"1", "2", "1"}) {
        Enter("A1", value);
        Select("A2:C4");
        Settle();
        EXPECT_TRUE(ShowsWhatARepaintWould()) << value;
    }
}

TEST_F(Painting, TheFirstObjectOfTheDrawingOrderIsOnTop) {
    constexpr COLORREF kColours[] = {RGB(255, 0, 0), RGB(0, 0, 255)};
    for (const COLORREF colour : kColours) {
        const int gIndx = AddObject("B2");
        GetGraphic(ActiveSheet(), gIndx)->pGraph->bkgndCol = colour;
    }
    Repaint();
    // Both objects have the same place and size, so one hides the other. The first gets slot 0 and
    // red, the second slot 1 and blue, which lets the slot at the front of the drawing order serve
    // as the index of the colour expected.
    const int top = ActiveSheet()->GrfDrH[0].draw;
    const RECT rect = *GetGraphRect(hwndActive, ActiveSheet(), top);
    EXPECT_GT(CountPixels(hwndActive, rect, kColours[top]), 0);
    EXPECT_EQ(CountPixels(hwndActive, rect, kColours[1 - top]), 0);
}

}  // namespace
