// Pasting what was copied or cut, and text from elsewhere.
#include "engine/font_list.h"
#include "engine/names.h"
#include "engine/selection.h"
#include "fuzzy/gmem_hooks.h"
#include "platform/clipboard.h"
#include "platform/mdi.h"
#include "resources/ids/clipboard.h"
#include "tests/support/program_test.h"
#include "tests/ui/dialog_steps.h"
#include "tests/ui/sheet_state.h"
#include "ui/clipboard/commands.h"
#include "ui/clipboard/text_block.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drives Copy, Cut, Paste and Paste Special on live sheets and checks contents, references,
// formats, names and message boxes afterwards. Commands act on the selection, so the helpers
// select first and then run the command; a cut stays pending in MoveSrc until it is pasted or its
// window goes. Text from elsewhere is put on the clipboard directly. The tests read results
// through the active sheet, and Settle comes before checks that need references and results
// brought up to date.
constexpr char kGridLimit[] = "Spreadsheet row/column limit exceeded";

class PasteTest : public ProgramTest {
protected:
    static void Take(int command, const char* source) {
        Select(source);
        Command(command);
    }

    static void PasteAt(const char* target) { Take(kCmdPaste, target); }

    static void PasteSpecialAt(const char* target, const std::vector<DialogStep>& choices) {
        Select(target);
        Confirm(kCmdPasteSpecial, choices);
    }

    static void PasteText(const std::string& text, const char* target) {
        Select(target);
        {
            const OpenClipboard clipboard(hwndFrame);
            EmptyClipboard();
            // One byte more than the text, for the terminating zero.
            SetClipboardData(CF_TEXT, Bytes(text.c_str(), text.c_str() + text.size() + 1));
        }
        Command(kCmdPaste);
    }

    static void FillSquare() { PasteText("1\t2\r\n3\t4", "A1"); }

    // The cells as they are shown: "," between cells and ";" after each row.
    static std::string Grid(const char* range) {
        // Moves the selection, so a paste after a call must select its target again.
        Select(range);
        std::string text = *SheetToTextB(ActiveSheet());
        // Rows end in a carriage return and a line feed; with the line feeds gone, each return
        // becomes one ";". "1\t2\r\n" turns into "1,2;".
        std::erase(text, '\n');
        std::ranges::replace(text, '\t', ',');
        std::ranges::replace(text, '\r', ';');
        return text;
    }
};

TEST_F(PasteTest, ABlockIsRepeatedToFillTheSelection) {
    FillSquare();
    Take(kCmdCopy, "A1:B2");
    PasteAt("D1:G4");
    // Six columns take three copies, and the single row grows to the two of the source: the
    // selection becomes D6:I7.
    PasteAt("D6:I6");
    EXPECT_EQ(GetSeleLimits(ActiveSheet())->Cells(), (RECT{3, 5, 8, 6}));
    // Three rows and columns are no multiple of two, so nothing is pasted and D9 stays empty. The
    // next paste would need a row 4097.
    PasteAt("D9:F11");
    PasteAt("A4096");
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Copy and paste areas are different shapes.", kGridLimit));
    EXPECT_EQ(Grid("D1:G4"), "1,2,1,2;3,4,3,4;1,2,1,2;3,4,3,4;");
    EXPECT_EQ(Grid("D6:I7"), "1,2,1,2,1,2;3,4,3,4,3,4;");
    EXPECT_EQ(Grid("D9"), ";");
    EXPECT_EQ(ActiveSheet()->ChgLH.count, 0) << "nothing depends on these cells";
}

TEST_F(PasteTest, RelativeReferencesMoveWithEachCopy) {
    FillSquare();
    Enter("C1", "=$A1+A$1/E1");
    Take(kCmdCopy, "C1");
    PasteAt("D2:D3");
    // One column left and four rows down: A$1 would fall before column A and becomes !REF, while
    // $A1 and E1 turn into $A5 and D5.
    PasteAt("B5");
    EXPECT_EQ(Entered("D2"), "=$A2+B$1/F2");
    EXPECT_EQ(Entered("D3"), "=$A3+B$1/F3");
    EXPECT_EQ(Entered("B5"), "=$A5+!REF/D5");
    Enter("F2", "4");
    Settle();
    // A2 + B1/F2 = 3 + 2/4. F2 was entered after the paste, so the pasted formula must also be
    // recalculated when its new precedent changes.
    EXPECT_EQ(Shown("D2"), "3.5");
}

TEST_F(PasteTest, WholeColumnsBringTheirWidths) {
    FillSquare();
    ActiveSheet()->hCWd[1] = 99;
    Take(kCmdCopy, "A:B");
    // Whole columns do not fit a block of two by two. A single cell such as J5 is accepted, and
    // the columns land from row 1 on.
    PasteAt("D3:E4");
    EXPECT_EQ(TakeBoxes().size(), 1u);
    PasteAt("J5");
    EXPECT_EQ(Grid("J1:K2"), "1,2;3,4;");
    EXPECT_EQ(ActiveSheet()->hCWd[10], 99);
}

TEST_F(PasteTest, ReferencesFollowAMoveOrAreCutByIt) {
    FillSquare();
    // The empty cell reference is all zeros, which is A1, so the name has to follow the move too.
    AddName(ActiveSheet(), "price", RefType::Cell, {});
    const char* const formulas[][2] = {
        {"E1", "=A1"}, {"F1", "=C3"}, {"G1", "=price*2"}, {"H1", "=sum(C1:C3)"}};
    for (const auto& [address, text] : formulas) Enter(address, text);
    Take(kCmdCut, "A1:B2");
    // A copy would be repeated to fill these 4 by 4 cells, but a cut must match in shape. The
    // refusal leaves the cut pending for the next paste.
    PasteAt("A5:D8");
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Cut and paste areas are different shapes."));
    PasteAt("B2");
    Settle();
    EXPECT_FALSE(IsCommandEnabled(kCmdPaste));
    EXPECT_EQ(Grid("A1:C3"), ",,;,1,2;,3,4;");
    EXPECT_EQ(Entered("E1"), "=B2");
    EXPECT_EQ(Entered("H1"), "=sum(C1:C1)") << "the cells that the block overwrote are cut from the range";
    // E1 and price follow the 1 to B2, giving 1 and 2. F1 pointed to C3, which the block
    // overwrote, and H1 now sums only the empty C1.
    EXPECT_EQ(Grid("E1:H1"), "1,!REF,2,0;");
}

TEST_F(PasteTest, AMoveOntoItsOwnPlaceChangesNothing) {
    FillSquare();
    Enter("C1", "=B1+C2");
    Enter("C2", "9");
    Settle();
    const std::vector<std::string> before = SheetState();
    // Given from the lower right corner, so the order of the corners must not matter.
    Take(kCmdCut, "B2:A1");
    PasteAt("A1");
    Settle();
    EXPECT_EQ(SheetState(), before);
}

TEST_F(PasteTest, AMoveToAnotherWindowKeepsItsSourceUntilItCanLand) {
    FillSquare();
    Enter("C1", "=A2");
    // The font is set on the row, not on A1 itself, so the move has to carry over a format that
    // the cell only inherits.
    ActiveSheet()->hRA[0].font =
        static_cast<std::int8_t>(*FindOrAddFace(ActiveSheet(), MakeLogFont("Serif", 40)));
    const SHEET* source = ActiveSheet();
    Take(kCmdCut, "A1:A2");
    Command(kCmdNew);
    // Two rows do not fit below row 4096, and the refusal must come before anything is taken from
    // the source.
    PasteAt("A4096");
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(kGridLimit));
    EXPECT_TRUE(GetCellPointer(source, 0, 0));

    PasteAt("B2");
    EXPECT_FALSE(ActiveDocument().undo);
    EXPECT_EQ(Grid("B2:B3"), "1;3;");
    EXPECT_EQ(GetObject(CellFont(ActiveSheet(), 1, 1))->lfHeight, 40);
    EXPECT_GT(GetRowHt(ActiveSheet(), 1), 40);
    EXPECT_FALSE(GetCellPointer(source, 0, 0));
    // C1 referred to A2, which has left this sheet for another.
    EXPECT_STREQ(GetCellPointer(source, 0, 2)->TxH, "=!REF");
}

TEST_F(PasteTest, RangesAndNamesThatACutTakesTheFirstRowsOfLoseThem) {
    for (int row = 1; row <= 10; ++row) Enter("P" + std::to_string(row), std::to_string(row));
    Enter("Q1", "=sum(P1:P10)");
    Enter("Q4", "=sum(P2:P5)");
    AddName(ActiveSheet(), "all", RefType::Range, {15, 0, 15, 9});
    AddName(ActiveSheet(), "top", RefType::Range, {15, 0, 15, 1});
    Enter("R1", "=sum(all)");
    Take(kCmdCut, "P1:P3");
    const HWND source = hwndActive;
    Command(kCmdNew);
    PasteAt("A1");
    // Entered and Grid read the active sheet, so the source window must be in front again.
    MDIActivate(hwndMDIClient, source);
    Settle();
    // P1:P3 are gone, so both sums start at P4: 4 to 10 add up to 49, and 4 and 5 to 9. The name
    // "top" covered only P1:P2 and disappears.
    EXPECT_EQ(Entered("Q1"), "=sum(P4:P10)");
    EXPECT_EQ(Entered("Q4"), "=sum(P4:P5)");
    EXPECT_EQ(Grid("Q1:R4"), "49,49;,;,;9,;");
    EXPECT_EQ(NamedCells(*FindName(ActiveSheet(), "all")), (RECT{15, 3, 15, 9}));
    EXPECT_FALSE(FindName(ActiveSheet(), "top"));
}

TEST_F(PasteTest, ACutIsForgottenWithItsWindow) {
    Take(kCmdCut, "A1");
    ASSERT_TRUE(MoveSrc);
    MDIDestroy(hwndMDIClient, hwndActive);
    EXPECT_FALSE(MoveSrc);
}

TEST_F(PasteTest, ValuesTurnFormulasIntoTheirResults) {
    PasteText("=2+3\t=1/0\t=FzTriangle(1,2,3)\t=1<2", "A1");
    // Gives the target a currency format, which pasted values must leave in place.
    Enter("A2", "$1");
    Take(kCmdCopy, "A1:D1");
    PasteSpecialAt("A2", {{kIdPasteValues}});
    const auto pasted = [](const char* address) {
        return std::pair(CellAt(address)->dType, Entered(address));
    };
    EXPECT_EQ(pasted("A2"), std::pair(CellType::Number, std::string("5")));
    EXPECT_EQ(pasted("B2"), std::pair(CellType::Text, std::string("!MATH")));
    EXPECT_EQ(pasted("C2"), std::pair(CellType::Fuzzy, std::string()));
    EXPECT_TRUE(CellAt("A2")->attrib.numfmt.Any(NumFmt::Currency));
    Enter("E2", "=D2+1");
    // D2 came from =1<2, yet it adds nothing here: the sum is only the 1.
    EXPECT_EQ(Shown("E2"), "1");
}

TEST_F(PasteTest, FormatsLeaveContentsPrecedentsAndMarks) {
    PasteText("$1\t2\t=B1*2", "A1");
    // Set by hand, so that a paste of whole attributes would overwrite it with A1's mark.
    CellAt("B1")->attrib.links = LinkMark::InRange;
    Take(kCmdCopy, "A1");
    PasteSpecialAt("B1:C1", {{kIdPasteFormats}});
    EXPECT_EQ(Grid("B1:C1"), "$2.00,$4.00;");
    EXPECT_EQ(CellAt("B1")->attrib.links, LinkMark::InRange);
    // =B1*2 still counts its one precedent, so the paste has not linked the formula a second time.
    EXPECT_EQ(CellAt("C1")->nIDpOn, 1);
}

TEST_F(PasteTest, IgnoredBlanksLeaveEvenTheFormat) {
    PasteText("12/25/93\t7\t8", "A2");
    // A1 is a cell that exists but holds nothing, only a border, while B1 does not exist. Both
    // count as blanks.
    CreateCell(ActiveSheet(), 0, 0)->attrib.border = Border::Top;
    Enter("C1", "new");
    Take(kCmdCopy, "A1:C1");
    PasteSpecialAt("A2", {{kIdIgnoreBlanks}});
    EXPECT_TRUE(CellAt("A2")->attrib.numfmt.Any(NumFmt::DateTime));
    EXPECT_EQ(Grid("A2:C2"), "12/25/93,7,new;");
    // Without the option, the same blanks clear A2 and B2.
    PasteAt("A2");
    EXPECT_EQ(Grid("A2:C2"), ",,new;");
}

TEST_F(PasteTest, PartOfALockedRangeIsNeitherCutNorOverwritten) {
    FillSquare();
    SHEET* sheet = ActiveSheet();
    // Locks A1:B2 as one range. B1:B2 and B2 are only parts of it, so the cut, the text and the
    // copied blank are each refused.
    AppendToArray(sheet->XRangeP, sheet->nXRange, {0, 0, 1, 1}, "");
    Take(kCmdCut, "B1:B2");
    EXPECT_FALSE(MoveSrc);
    PasteText("9", "B2");
    Take(kCmdCopy, "D4");
    PasteAt("B2");
    const auto overwrite = HasSubstr("would overwrite");
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(HasSubstr("may not be cleared"), overwrite, overwrite));
    EXPECT_EQ(Shown("B2"), "4");
}

TEST_F(PasteTest, TextIsEnteredAsIfTyped) {
    Enter("B3", "old");
    PasteText("1\t2\r\n=A1+B1\t12/25/93\r\n" + std::string(600, 'x') + "\t", "A1");
    EXPECT_EQ(Grid("A1:B2"), "1,2;3,12/25/93;");
    // An entry is cut at 511 characters. The empty field after the tab clears the old B3, and one
    // Undo brings the whole block back.
    EXPECT_EQ(Entered("A3").size(), 511u);
    EXPECT_EQ(Entered("B3"), "");
    Command(kCmdUndo);
    EXPECT_EQ(Grid("A1:B3"), ",;,;,old;");
}

TEST_F(PasteTest, TextMayReverseTheReferencesThatItReplaces) {
    Enter("B1", "=A1");
    // While A1 is already =B1+1 and B1 still =A1, the two form a circle. It must not be held
    // against the text, which ends with 5 in B1 and 6 in A1.
    PasteText("=B1+1\t5", "A1");
    Settle();
    EXPECT_EQ(Shown("A1"), "6");
}

TEST_F(PasteTest, ATextThatCannotBeStoredIsAFailure) {
    // One allocation succeeds and the next fails, so the text stops partway, with a single box for
    // all its cells.
    FailAllocationAfter(1);
    EXPECT_FALSE(PasteTextB(ActiveSheet(), "a\tb\tc"));
    EXPECT_EQ(TakeBoxes().size(), 1u);
}

}  // namespace
