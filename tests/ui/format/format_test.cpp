// The Number, Alignment, Border, Column Width and Row Height commands.
#include "engine/cell_format.h"
#include "fuzzy/gmem_hooks.h"
#include "platform/text.h"
#include "resources/ids/formats.h"
#include "tests/support/program_test.h"
#include "tests/ui/dialog_steps.h"
#include "ui/frame/frame.h"

using testing::ElementsAre;

namespace {

using Format = ProgramTest;

// Runs the format commands through their dialogs and checks the format in effect at single cells.
// AlignAt and BorderAt resolve a cell, its row or column and the sheet, so they answer for cells
// that do not exist, while checks on attrib, hCA and the size arrays see what one level stores.
// Confirm queues the dialog's answers and then runs the command on the current selection. Where a
// dialog starts from mixed or existing formats, what the user leaves alone must survive.
Flags<Align> AlignAt(const char* address) {
    return GetCellAlign(ActiveSheet(), At(address).row, At(address).col);
}

Flags<Border> BorderAt(const char* address) {
    return GetCellBdrFmt(ActiveSheet(), At(address).row, At(address).col);
}

TEST_F(Format, AMixedChoiceLeavesEachCellItsOwn) {
    Select("A2");
    Confirm(kCmdAlignment, {{kAlignRight}, {kAlignTop}});
    Select("A1:A2");
    ExpectDialog([](HWND dialog) {
        // A1 and A2 differ, so neither button is set, and OK must leave both alignments as they
        // are.
        EXPECT_FALSE(IsDlgButtonChecked(dialog, kAlignGeneral) || IsDlgButtonChecked(dialog, kAlignRight));
        ClickButton(dialog, kAlignWrap);
        // Wrap takes the vertical choice away from the user, yet A2 keeps its Top below.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kAlignTop)));
        ClickButton(dialog, IDOK);
    });
    Command(kCmdAlignment);
    EXPECT_EQ(AlignAt("A1"), Align::General | Align::VCenter | Align::Wrap);
    EXPECT_EQ(AlignAt("A2"), Align::Right | Align::Top | Align::Wrap);
}

TEST_F(Format, ALevelThatEqualsTheOneAboveInheritsAgain) {
    Select("B2:B3");
    Confirm(kCmdAlignment, {{kAlignCenter}});
    Select("B:B");
    Confirm(kCmdAlignment, {{kAlignCenter}});
    // The cell's own setting equals the column's and is dropped, so that a later change to the
    // column reaches it.
    EXPECT_TRUE(CellAt("B2")->attrib.align.Empty());
    EXPECT_EQ(AlignAt("B900"), Align::Center | Align::VCenter);

    Command(kCmdSelectAll);
    Confirm(kCmdAlignment, {{kAlignCenter}});
    EXPECT_TRUE(ActiveSheet()->hCA[1].align.Empty());
    EXPECT_EQ(AlignAt("Z900"), Align::Center | Align::VCenter);
    Command(kCmdUndo);
    // Only the sheet's step is undone.
    EXPECT_EQ(AlignAt("Z900"), Align::General | Align::VCenter);
}

TEST_F(Format, ABlockStopsAtTheFirstCellThatCannotBeMade) {
    // Whichever allocation fails, and even if that only costs the undo step, there is one box.
    for (int successes = 0; successes < 30; ++successes) {
        // A new row for each round, since cells made in an earlier one would need no allocation.
        Select(Sprintf("A%d:H%d", successes + 1, successes + 1));
        FailAllocationAfter(successes);
        ClickButton(hwndUStatus, kCmdBoldButton);
        // Lifts the limit, so that the checks and the next round's selection are not hit by it.
        FailAllocationAfter(-1);
        TakeBoxes();
        const auto made = [&](const char* column) {
            return CellAt(column + std::to_string(successes + 1)) != nullptr;
        };
        // Cells are made from left to right up to the first failure, so B can exist only if A
        // does.
        EXPECT_TRUE(made("A") || !made("B")) << successes;
    }
}

TEST_F(Format, NumberKeepsWhatTheUserLeavesAlone) {
    Enter("A1", "$1.50");
    Enter("A2", "25%");
    const std::string before = Shown("A1") + Shown("A2");
    Select("A:A");
    // No steps: the dialog is confirmed as it opened, over a currency and a percentage.
    Confirm(kCmdNumber, {});
    EXPECT_EQ(Shown("A1") + Shown("A2"), before);

    Enter("B1", "1.23456");
    Confirm(kCmdNumber, {{kNumberFixed}, {kNumberDecimalsEdit, "4"}});
    Enter("B2", "1.23456");
    Select("B1:B2");
    // Only Fixed is chosen for the pair: B1 keeps its 4 decimals and B2 gets two.
    Confirm(kCmdNumber, {{kNumberFixed}});
    EXPECT_EQ(Trim(Shown("B1")), "1.2346");
    EXPECT_EQ(Trim(Shown("B2")), "1.23");
    // The reverse: only the count is given, and both cells stay Fixed.
    Confirm(kCmdNumber, {{kNumberDecimalsEdit, "0"}});
    EXPECT_EQ(Trim(Shown("B1")), "1");
}

TEST_F(Format, ADateOpensTheDateDialogWhichLeadsToTheOther) {
    Enter("A1", "1/15/95");
    ExpectDialog([](HWND dialog) {
        EXPECT_EQ(GetDlgItemText(dialog, kDateSample), "12/25/93");
        ClickButton(dialog, kDateDashes);
        EXPECT_EQ(GetDlgItemText(dialog, kDateSample), "25-December-93");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kDateWeekday)));
        // IDOK is a step of its own here, because ExpectDialog does not confirm as Confirm does.
        Perform(dialog, {{kDateShortMonth}, {IDOK}});
    });
    Command(kCmdNumber);
    EXPECT_EQ(Shown("A1"), "15-Jan-95");
    ExpectRefused(kCmdNumber, {{kDateShow}}, "No time/date would be displayed");

    ExpectDialog([](HWND dialog) {
        // Queued first, because the click opens the other dialog, which needs its answer waiting.
        AnswerDialog(IDOK);
        ClickButton(dialog, kOtherFormatButton);
    });
    Command(kCmdNumber);
    // The day number behind 1/15/95.
    EXPECT_EQ(Trim(Shown("A1")), "34714");
}

TEST_F(Format, NumberFormatsTheLabelsOfASelectedGraph) {
    Enter("A1", "=FzTriangle(1,2,3)");
    Command(kCmdNewGraph);
    // With a graph selected, Number sets the format of its labels instead of a cell's.
    SelectGraphic(0);
    Confirm(kCmdNumber, {{kNumberFixed}, {kNumberDecimalsEdit, "0"}});
    const FZGRAPH& graph = *GetGraphic(ActiveSheet(), 0)->pGraph;
    EXPECT_TRUE(graph.numfmt.Any(NumFmt::Fixed));
    EXPECT_EQ(graph.numdec, 0);

    ClickButton(hwndUStatus, kCmdBoldButton);
    // Bold does nothing to a selected graph and must not leave an undo step of its own.
    EXPECT_THAT(CommandTitle(kCmdUndo), testing::HasSubstr("Number"));
}

TEST_F(Format, AnOutlineGoesRoundBlocksOnly) {
    Select("B2:D4");
    Confirm(kCmdBorder, {{kBorderOutline}});
    EXPECT_EQ(BorderAt("B2"), Border::Left | Border::Top);
    EXPECT_EQ(BorderAt("C4"), Border::Bottom);
    EXPECT_EQ(BorderAt("D3"), Border::Right);
    EXPECT_TRUE(BorderAt("C3").Empty());

    Select("F:G");
    Confirm(kCmdBorder, {{kBorderOutline}, {kBorderTop}});
    // For whole columns the outline is ignored, or F1 would have a left border as well; the plain
    // top border still applies.
    EXPECT_EQ(BorderAt("F1"), Border::Top);
}

TEST_F(Format, WidthsAreTypedInFivesAndHeightsInPixels) {
    Select("T100");
    Confirm(kCmdColumnWidth, {{kSizeEdit, "14"}});
    Confirm(kCmdRowHeight, {{kSizeEdit, "31"}});
    // 14 times 5 pixels. T100 is column 19 and row 99, counted from zero.
    EXPECT_EQ(ActiveSheet()->hCWd[19], 70);
    EXPECT_EQ(ActiveSheet()->hRHt[99], 31);
    Confirm(kCmdColumnWidth, {{kSizeStandard}});
    // A negative size marks a column that follows the standard width.
    EXPECT_EQ(ActiveSheet()->hCWd[19], -ActiveSheet()->StdColWd);
}

TEST_F(Format, ASizeForTheWholeSheetBecomesItsStandard) {
    const int oldWidth = ActiveSheet()->StdColWd;
    Command(kCmdSelectAll);
    Confirm(kCmdRowHeight, {{kSizeEdit, "25"}});
    // Confirm queues its answer behind this one, so a single command is answered twice: 0 brings
    // the box, and then 10 is accepted.
    ExpectDialog([](HWND dialog) { Perform(dialog, {{kSizeEdit, "0"}, {IDOK}}); });
    Confirm(kCmdColumnWidth, {{kSizeEdit, "10"}});
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("All columns can not be hidden (zero width)."));
    const SHEET* sheet = ActiveSheet();
    // The width 10 makes 50 pixels, held as -50 in each column as a standard size, while the rows
    // hold the plain 25.
    EXPECT_THAT((std::array{sheet->StdRowHt, sheet->hRHt[3], sheet->StdColWd, sheet->hCWd[3]}),
                ElementsAre(25, 25, 50, -50));
    Command(kCmdUndo);
    EXPECT_EQ(ActiveSheet()->StdColWd, oldWidth);
}

TEST_F(Format, CountsAndSizesOutOfRangeAreRefused) {
    ExpectRefused(kCmdNumber, {{kNumberDigitsEdit, "0"}}, "Invalid significant digits count specified");
    ExpectRefused(kCmdNumber, {{kNumberFixed}, {kNumberDecimalsEdit, "10"}},
                  "Invalid decimal places count specified");
    // 6554 times 5 is 32770, just past the 32767 that 16 signed bits hold. 13108 gives 65540,
    // which would wrap to 4 and pass for a narrow column.
    ExpectRefused(kCmdColumnWidth, {{kSizeEdit, "6554"}}, "Invalid Column Width Specified");
    ExpectRefused(kCmdColumnWidth, {{kSizeEdit, "13108"}}, "Invalid Column Width Specified");
    ExpectRefused(kCmdRowHeight, {{kSizeEdit, "-1"}}, "Invalid Row Height Specified");
}

}  // namespace
