/*
 * Tests graphs and pictures as objects on a sheet: how they are made, follow their cells, are
 * stacked, hit by the mouse, copied, pasted and printed. Most tests plot the fixture's cells,
 * change the sheet through commands, and then check legends, dependents, drawing order or the
 * pixels on the screen. Some set fields of the records directly to reach a state quickly, and
 * others make allocations fail to see that nothing is left half done. The last needs no sheet and
 * checks only the arithmetic of picture sizes.
 */
#include "engine/names.h"
#include "engine/store.h"
#include "fuzzy/gmem_hooks.h"
#include "graphs/objects/graphic_list.h"
#include "graphs/objects/pasted_picture.h"
#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "tests/graphs/graph_test.h"
#include "tests/support/canvas.h"
#include "tests/support/window_pixels.h"
#include "ui/clipboard/sheet_block.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The colours of a graph's first and second line, so counting their pixels tells which of the two
// slots is showing.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);

using GraphObjects = GraphTest;

int PixelsOfObject(COLORREF colour, int gIndx = 0) {
    // Lets pending painting finish, or the count would be of an outdated window.
    Pump();
    return CountPixels(hwndActive, GetGraphRect(hwndActive, ActiveSheet(), gIndx).value(), colour);
}

Bytes BlockOf(std::string_view range) {
    Select(range);
    return SheetToBlock(ActiveSheet()).value();
}

TEST_F(GraphObjects, NewGraphPlotsTheSelectionColumnByColumn) {
    // The range is zero-based, so the name stands for A2, and the legend shows it in place of the
    // address.
    AddName(ActiveSheet(), "Cost", RefType::Cell, {0, 1, 0, 1});
    Plot("A1:B4");
    EXPECT_THAT(Legends(), ElementsAre("A1", "Cost", "A3", "A4", "B1", "B2", "B3", "B4"));
    EXPECT_TRUE(Follows("B4")) << "an empty cell is created to carry the dependency";
    EXPECT_EQ(Object().cell, At("C5"));
    EXPECT_EQ(Object().width, RectWidth(Object().rGraph));
    EXPECT_GT(PixelsOfObject(kRed), 0);
    EXPECT_GT(PixelsOfObject(kGreen), 0);
}

TEST_F(GraphObjects, MoreThanEightCellsAreRefused) {
    // The first range has 9 cells, one too many. The second has 256 by 256, or 65536, a count that
    // would wrap to 0 in 16 bits.
    for (const char* range : {"A1:C3", "A1:IV256"}) {
        Select(range);
        Command(kCmdNewGraph);
        EXPECT_THAT(TakeBoxTexts(), ElementsAre("Fuzzy Graphs are limited to 8 lines")) << range;
    }
    EXPECT_THAT(DrawingOrder(), IsEmpty());
}

TEST_F(GraphObjects, NewGraphGivesUpAFixedNumberOfDecimals) {
    CellAt("A1")->attrib.numfmt = NumFmt::Fixed | NumFmt::Currency;
    CellAt("A1")->attrib.numsig = 3;
    Plot("A1");
    EXPECT_EQ(Graph().numfmt, NumFmt::General | NumFmt::Currency);
    EXPECT_EQ(Graph().numsig, 6);
}

TEST_F(GraphObjects, GraphKeepsFollowingItsCellsThroughInsertions) {
    Plot("A1:A2");
    Select("5:5");
    Command(kCmdInsert);
    EXPECT_TRUE(Follows("A1") && Follows("A2")) << "cells that did not move";

    Select("1:1");
    Command(kCmdInsert);
    EXPECT_THAT(Legends(), ElementsAre("A2", "A3"));
    EXPECT_TRUE(Follows("A2") && Follows("A3"));
    EXPECT_FALSE(Follows("A1"));

    // Counted after the insertions, so that only the new value can change the number of red
    // pixels.
    const int redBefore = PixelsOfObject(kRed);
    Enter("A2", "15");
    Settle();
    EXPECT_LT(PixelsOfObject(kRed), redBefore) << "the triangle has become one upright line";
}

TEST_F(GraphObjects, DeletedLineTakesItsHiddenFlagAndThePrinterPictureAlong) {
    AddName(ActiveSheet(), "Cost", RefType::Cell, {0, 1, 0, 1});
    Plot("A1:A3");
    // The first and third lines are hidden. Once row 1 is gone, the visible second line becomes
    // the first and the hidden third becomes the second, so red must show and green must not.
    // Flags that stayed in their slots would give the opposite.
    Graph().lattr[0].Set(LineAttr::Hidden);
    Graph().lattr[2].Set(LineAttr::Hidden);
    PrintFzGraph(Canvas(10, 10), {0, 0, 10, 10}, &Object(), ActiveSheet());
    // Without a printer picture to begin with, the later check that it is gone would prove
    // nothing.
    ASSERT_TRUE(Object().hGraphP);

    Select("1:1");
    Command(kCmdDelete);
    EXPECT_THAT(Legends(), ElementsAre("Cost", "A2"));
    EXPECT_FALSE(Object().hGraphP);
    EXPECT_GT(PixelsOfObject(kRed), 0) << "the value that moved up shows in the first slot's colour";
    EXPECT_EQ(PixelsOfObject(kGreen), 0);
}

TEST_F(GraphObjects, GraphGoesWithItsLastCellAndUndoBringsItBack) {
    Plot("A1:A2");
    Plot("A3");
    // These rows hold both cells of graph 0 but not the one of graph 1, which must survive in its
    // own slot.
    Select("1:2");
    Command(kCmdDelete);
    EXPECT_EQ(GetGraphic(ActiveSheet(), 0), nullptr);
    EXPECT_THAT(DrawingOrder(), ElementsAre(1));

    Command(kCmdUndo);
    EXPECT_THAT(Legends(0), ElementsAre("A1", "A2"));
    EXPECT_TRUE(Follows("A1", 0) && Follows("A3", 1));
}

TEST_F(GraphObjects, NewObjectTakesTheFirstFreeSlotAndLiesBeneathTheOthers) {
    Plot("A1");
    Plot("A2");
    ASSERT_TRUE(RemoveGraph(ActiveSheet(), 0));
    EXPECT_FALSE(Follows("A1"));
    EXPECT_EQ(Plot("A3"), 0);
    EXPECT_THAT(DrawingOrder(), ElementsAre(1, 0));

    const RECT lower = GetGraphRect(hwndActive, ActiveSheet(), 0).value();
    // The two graphs overlap here and the upper one is hit. The lower one starts a row further
    // down, so its bottom right corner sticks out; that corner still belongs to it, and the point
    // below does not.
    EXPECT_EQ(InGraphic(hwndActive, ActiveSheet(), {lower.left, lower.top}), 1);
    EXPECT_EQ(InGraphic(hwndActive, ActiveSheet(), {lower.right, lower.bottom}), 0);
    EXPECT_EQ(InGraphic(hwndActive, ActiveSheet(), {lower.right, lower.bottom + 1}), std::nullopt);
}

TEST_F(GraphObjects, LabelStripsHideAnObjectFromTheMouse) {
    Plot("A1");
    Object().cell = At("A1");
    // Pushes the object's corner up and left of A1, so that part of it lies under the label
    // strips.
    Object().xOff = Object().yOff = -10;
    const SHEET* sheet = ActiveSheet();
    EXPECT_EQ(InGraphic(hwndActive, sheet, {sheet->RowLblWd + 1, sheet->ColLblHt + 1}), 0);
    EXPECT_EQ(InGraphic(hwndActive, sheet, {sheet->RowLblWd, sheet->ColLblHt + 1}), std::nullopt);
    EXPECT_EQ(InGraphic(hwndActive, sheet, {sheet->RowLblWd + 1, sheet->ColLblHt}), std::nullopt);
}

TEST_F(GraphObjects, CoveredCellsEndWhereTheObjectDoes) {
    Plot("A1");
    const SHEET* sheet = ActiveSheet();
    Object().width = 2 * sheet->StdColWd + 1;
    Object().height = 2 * sheet->StdRowHt + 2;
    // Zero-based columns and rows, the last ones included. One unit beyond two columns does not
    // reach a third, but two units beyond two rows do.
    EXPECT_EQ(GetGraphCells(hwndActive, sheet, 0), (RECT{1, 1, 2, 3}));
}

TEST_F(GraphObjects, ReorderingMovesTheCoveredCellsWithTheObject) {
    for (const char* cell : {"A1", "A2", "A3"}) Plot(cell);
    SHEET* sheet = ActiveSheet();
    // An arbitrary mark on the entry, to show that the whole entry moves and not just its slot
    // number.
    sheet->GrfDrH[2].r1 = 77;
    MoveGraphToEnd(sheet, 2, true);
    EXPECT_THAT(DrawingOrder(), ElementsAre(2, 0, 1));
    EXPECT_EQ(sheet->GrfDrH[0].r1, 77);

    SelectGraphic(0);
    Command(kCmdSendToBack);
    EXPECT_THAT(DrawingOrder(), ElementsAre(2, 1, 0));
    Command(kCmdUndo);
    EXPECT_THAT(DrawingOrder(), ElementsAre(2, 0, 1));
}

TEST_F(GraphObjects, PastedCellsJoinTheGraphVisibly) {
    Plot("A2");
    // Slot 1 is not in use yet; the flag stands for a leftover that the first pasted line must not
    // inherit.
    Graph().lattr[1].Set(LineAttr::Hidden);
    Select("A1:A4");
    Command(kCmdCopy);
    SelectGraphic(0);
    Command(kCmdPasteGraphic);
    EXPECT_THAT(Legends(), ElementsAre("A2", "A1", "A3")) << "neither the plotted cell nor the empty one";
    EXPECT_TRUE(Follows("A3"));
    EXPECT_GT(PixelsOfObject(kGreen), 0);
}

TEST_F(GraphObjects, UnfitBlocksAreNotPasted) {
    Plot("A1:A3");
    SHEET* sheet = ActiveSheet();
    Enter("B1", "1");
    // The 6 cells of the block and the 3 lines already there make 9, although B1 is the only cell
    // that could be added.
    EXPECT_FALSE(PasteIntoFzGrf(hwndActive, sheet, 0, BlockOf("A1:B3"))) << "empty and plotted cells count";
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Fuzzy Graphs are limited to 8 lines"));
    EXPECT_FALSE(PasteIntoFzGrf(hwndActive, sheet, 0, BlockOf("B:B")));

    const Bytes block = BlockOf("B1");
    EXPECT_FALSE(PasteIntoFzGrf(hwndActive, sheet, 0, ByteView(block).first(20)));
    // The block was taken while the sheet had its real owner, so it now seems to come from another
    // window.
    const ScopedValue otherWindow(sheet->Owner, hwndFrame);
    EXPECT_FALSE(PasteIntoFzGrf(hwndActive, sheet, 0, block));
    EXPECT_EQ(Graph().nLines, 3);
}

TEST_F(GraphObjects, CopyIsWholeOrLeavesNothingBehind) {
    Plot("A1:A3");
    SetGraphText(Graph().hTitle, Graph().lTitle, "Costs");
    const long blocks = LiveBlockCount();
    // Each round lets one more allocation succeed before one fails. The loop ends with the first
    // round in which the copy is finished and the failure is still waiting.
    for (int successes = 0;; ++successes) {
        FailAllocationAfter(successes);
        GRAPHIC* copy = CopyGraphic(&Object());
        const bool failed = !IsAllocationFailurePending();
        // Disarmed only after the pending state has been read, and before an assertion can leave
        // the test.
        FailAllocationAfter(-1);
        ASSERT_EQ(copy == nullptr, failed);
        if (copy) {
            EXPECT_STREQ(copy->pGraph->hTitle, "Costs");
            EXPECT_STREQ(copy->pGraph->hLines[2]->hName, "A3");
        }
        // Also called with null, in the rounds where the copy failed.
        KillGraphic(copy);
        ASSERT_EQ(LiveBlockCount(), blocks);
        if (!failed) break;
    }
    TakeBoxes();
}

TEST_F(GraphObjects, PictureThatCannotBeMadeAddsNothing) {
    const Bytes block = RedPictureBlock();
    EXPECT_FALSE(MakeMFileGraphic(ActiveSheet(), ByteView(block).first(10)));
    for (int successes = 0; successes < 3; ++successes) {
        FailAllocationAfter(successes);
        EXPECT_FALSE(MakeMFileGraphic(ActiveSheet(), block));
        EXPECT_EQ(TakeBoxes().size(), 1u);
        // Once the sheet holds this block, another round would no longer start from the same
        // state.
        if (ActiveSheet()->GrfLH) break;
    }
    EXPECT_EQ(ActiveSheet()->nGrf, 0);
    EXPECT_THAT(DrawingOrder(), IsEmpty());
}

TEST_F(GraphObjects, CopiedGraphPastesAsAPictureInTheMiddleOfTheWindow) {
    SelectGraphic(Plot("A1:A2"));
    Command(kCmdCopy);
    Select("H1");
    Command(kCmdPasteGraphic);
    ASSERT_THAT(DrawingOrder(), ElementsAre(0, 1));
    EXPECT_EQ(Object(1).type, GraphicType::Picture);
    const RECT rect = GetGraphRect(hwndActive, ActiveSheet(), 1).value();
    // The sum of the edges is twice the centre, so the tolerance of 2 allows the centre to be one
    // pixel off.
    EXPECT_NEAR(rect.left + rect.right, GetClientRect(hwndActive).right, 2);

    // With the graph gone and its second cell emptied, green can come only from what the picture
    // itself recorded.
    RemoveGraph(ActiveSheet(), 0);
    Enter("A2", "");
    Settle();
    EXPECT_GT(PixelsOfObject(kGreen, 1), 0);
}

TEST_F(GraphObjects, PrintedPictureFillsItsWholeRectangleAndNoMore) {
    ASSERT_TRUE(MakeMFileGraphic(ActiveSheet(), RedPictureBlock()));
    const Canvas page(400, 300);
    // Has to come first, since the extents are ignored in the default mapping mode.
    SetMapMode(page, MM_ANISOTROPIC);
    SetWindowExt(page, 96, 96);
    SetViewportExt(page, 192, 192);
    SetViewportOrg(page, 10, 20);
    PrintMetaGraph(page, {5, 5, 158, 35}, &Object(), ActiveSheet());
    // Right is less than left and bottom less than top, so nothing may be printed; any ink here
    // would push the bottom edge past 90.
    PrintMetaGraph(page, {50, 100, 40, 90}, &Object(), ActiveSheet());
    // The mapping doubles and then shifts by 10, 20: left is 5 * 2 + 10 = 20 and right is 158 * 2
    // + 10 = 326.
    EXPECT_EQ(page.Inked(), (RECT{20, 30, 326, 90}));
}

// Positive extents are hundredths of a millimetre: 5000 is 50 mm, and 50 * 640 / 208 gives 153
// pixels. Two negative ones give only a ratio, fitted to 100, so -4000 by -3000 becomes 100 by 75.
// A zero or mixed signs give 100 by 100, and no side falls below 1.
TEST(PastedPicture, TakesItsSizeFromTheBlock) {
    const struct {
        METAFILEPICT picture;
        SIZE size;
    } cases[] = {
        {{MM_ANISOTROPIC, 5000, 1000}, {153, 30}},   {{MM_ISOTROPIC, 0, 0}, {100, 100}},
        {{MM_ANISOTROPIC, -4, -3}, {99, 74}},        {{MM_ANISOTROPIC, -4000, -3000}, {100, 75}},
        {{MM_ANISOTROPIC, -2000, -1500}, {100, 75}}, {{MM_ANISOTROPIC, -4, 3}, {100, 100}},
        {{MM_ANISOTROPIC, 0, -3}, {100, 100}},       {{MM_ANISOTROPIC, -32768, -1}, {100, 1}},
        {{MM_TEXT, 300, 200}, {300, 200}},           {{MM_TEXT, -5, 0}, {1, 1}},
    };
    for (const auto& [picture, size] : cases)
        EXPECT_EQ(NaturalPictureSize(picture, {{640, 480}, {208, 156}}), size)
            << picture.xExt << " " << picture.yExt;
}

}  // namespace
