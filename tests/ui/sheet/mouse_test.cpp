/*
 * Drives the active sheet's window with simulated clicks, drags and keys, and checks what they do
 * to the selection, sizes, scroll position and graphic objects. Points are computed from cell
 * rectangles and label positions, which the fixture makes predictable by giving the cells a known
 * size before each test. The results are read from program state such as LBStr and ActiveSheet(),
 * or through the fixture's text helpers. Many tests also compare the window, as left by stepwise
 * drawing, with a full repaint, because highlights and outlines that follow the mouse are easily
 * left behind.
 */
#include "platform/rect.h"
#include "platform/window.h"
#include "resources/ids/formats.h"
#include "tests/ui/dialog_steps.h"
#include "tests/ui/sheet/sheet_test.h"
#include "ui/sheet/hit_test.h"

namespace {

using Mouse = SheetTest;

// The point on the border that ends a column, at half the height of the label strip. Pressing
// there takes hold of the column's edge instead of selecting the column.
POINT RightEdge(std::string_view address) {
    return {RectOf(address).right, ColumnLabel(address).y};
}

POINT Beside(POINT point, int dx, int dy) {
    return {point.x + dx, point.y + dy};
}

// The object in slot 0, the first one a test adds. It has to exist when this is called, because
// the result is dereferenced.
RECT ObjectRect() {
    return *GetGraphRect(hwndActive, ActiveSheet(), 0);
}

TEST_F(Mouse, ADragShowsItsSizeAndThenTheCurrentCell) {
    MouseDown(hwndActive, CellCentre("B2"));
    // The block first grows, then flips to the other side of its starting cell, then shrinks, so
    // each move has old highlight to remove as well as new to draw.
    for (const char* corner : {"F7", "A1", "D5"}) {
        MouseMove(hwndActive, CellCentre(corner));
        EXPECT_TRUE(ShowsWhatARepaintWould()) << corner;
    }
    // While the button is down the size is shown: rows 2 to 5 and columns B to D make 4R x 3C.
    EXPECT_EQ(LBStr, "4R x 3C");
    MouseUp(hwndActive, CellCentre("D5"));
    EXPECT_EQ(LBStr, "B2");
    EXPECT_EQ(Selection(), "B2:D5");
    EXPECT_FALSE(GetCapture());
}

TEST_F(Mouse, LabelsSelectWholeRowsColumnsOrEverything) {
    Drag(hwndActive, RowLabel("A3"), RowLabel("A7"));
    EXPECT_EQ(Selection(), "3:7");
    EXPECT_TRUE(ShowsWhatARepaintWould());
    // Dragged from right to left, the selection is still reported in ascending order, but the
    // current cell stays where the drag began.
    Drag(hwndActive, ColumnLabel("D1"), ColumnLabel("B1"));
    EXPECT_EQ(Selection(), "B:D");
    EXPECT_EQ(HotAddress(), "D1");
    EXPECT_TRUE(ShowsWhatARepaintWould());
    // The point lies in the corner where the row and column labels meet. Selecting everything
    // leaves no current cell.
    Click(hwndActive, {3, 3});
    EXPECT_EQ(Selection(), "all");
    EXPECT_EQ(HotAddress(), "");
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Mouse, ShiftClickExtendsFromTheCurrentCellWhenThereIsOne) {
    AddObject("E5");
    Click(hwndActive, CellCentre("B2"));
    Click(hwndActive, CellCentre("C3"), kShift);
    EXPECT_EQ(Selection(), "B2:C3");
    // The object starts at the top left of E5 and is 100 by 60 pixels, so the centre of E6 lies on
    // it and the click selects the object, not the cell.
    Click(hwndActive, CellCentre("E6"));
    EXPECT_EQ(LBStr, "Graphic 0");
    // With an object selected there is no cell to extend from, so the shifted click selects C3
    // alone.
    Click(hwndActive, CellCentre("C3"), kShift);
    EXPECT_EQ(Selection(), "C3");
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Mouse, AClickNamesACellWhileAFormulaIsTyped) {
    TypeText("=B1+");
    // A column label names no cell, so this click leaves nothing in the finished formula.
    Click(hwndActive, ColumnLabel("D1"));
    Click(hwndActive, CellCentre("C3"));
    TypeText("*2\n");
    EXPECT_EQ(Entered("A1"), "=B1+C3*2");
}

TEST_F(Mouse, AColumnsEdgeIsFivePixelsWide) {
    for (int dx = -2; dx <= 4; ++dx) {
        // The offsets from -1 to 3 hit the edge, which makes five pixels, and -2 and 4 just miss
        // it. The answer is a column index counted from 0, so C is 2.
        EXPECT_EQ(InColLblEdge(ActiveSheet(), Beside(RightEdge("C1"), dx, 0)),
                  dx >= -1 && dx <= 3 ? std::optional(2) : std::nullopt)
            << dx;
    }
}

TEST_F(Mouse, DraggingAnEdgeSizesAndCanBeUndone) {
    Drag(hwndActive, RightEdge("C1"), ColumnLabel("B1"));
    // The mouse ends to the left of where column C begins, yet the width stops at 2. A width set
    // by dragging is stored as a positive number, while the untouched one that Undo brings back is
    // negative.
    EXPECT_EQ(ActiveSheet()->hCWd[2], 2);
    EXPECT_TRUE(ShowsWhatARepaintWould());
    EXPECT_EQ(CommandTitle(kCmdUndo), "&Undo Column Width\tCtrl+Z");
    Command(kCmdUndo);
    EXPECT_EQ(ActiveSheet()->hCWd[2], -kCellWidth);

    const POINT beyondTheGrid{RowLabel("A10").x, RectOf("A10").bottom};
    Drag(hwndActive, beyondTheGrid, Beside(beyondTheGrid, 0, 13));
    // Row 10 has index 9, and 17 + 13 = 30.
    EXPECT_EQ(ActiveSheet()->hRHt[9], 30);
}

TEST_F(Mouse, DraggingAColumnEdgeFitsTheRowsToTheirWrappedTexts) {
    Enter("A22", "a text long enough to wrap onto a second line");
    Select("A22");
    Confirm(kCmdAlignment, {{kAlignWrap}});
    const int* heights = ActiveSheet()->hRHt;
    const int before = heights[21];
    // A height fitted to the text is stored negative too, so a taller row has a smaller number.
    // That is why the comparisons below look reversed.
    ASSERT_LT(before, -kCellHeight);

    // Column A goes from 64 to 38 pixels, so the text needs more lines. Row 21, at index 20, holds
    // no wrapped text and must keep its height.
    Drag(hwndActive, RightEdge("A1"), Beside(RightEdge("A1"), -26, 0));
    EXPECT_LT(heights[21], before);
    EXPECT_EQ(heights[20], -kCellHeight);
    Command(kCmdUndo);
    EXPECT_EQ(heights[21], before) << "the width and the heights are one step";
    EXPECT_EQ(ActiveSheet()->hCWd[0], -kCellWidth);

    Drag(hwndActive, RightEdge("A1"), Beside(RightEdge("A1"), 400, 0));
    EXPECT_GT(heights[21], before);
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Mouse, ADragThatLosesTheMouseChangesNothing) {
    MouseDown(hwndActive, RightEdge("C1"));
    MouseMove(hwndActive, ColumnLabel("E1"));
    // The answer is set up before the key is pressed, because the dialog runs while the key is
    // being handled. It takes the mouse away in the middle of the drag, and the later release must
    // not set a width.
    AnswerDialog(IDCANCEL);
    PressKey(VK_F5);
    MouseUp(hwndActive, ColumnLabel("E1"));
    EXPECT_EQ(ActiveSheet()->hCWd[2], -kCellWidth);
    EXPECT_TRUE(ShowsWhatARepaintWould());
}

TEST_F(Mouse, TheSheetScrollsWhileADragRestsAtTheEdge) {
    const POINT below{CellCentre("B2").x, GetClientRect(hwndActive).bottom + 20};
    MouseDown(hwndActive, CellCentre("B2"));
    MouseMove(hwndActive, below);
    // The mouse rests 20 pixels below the window, so no further moves arrive and the scrolling
    // depends on the clock alone.
    AdvanceClock(1000);
    const COORD reached = ActiveSheet()->TopLeft;
    EXPECT_GT(reached.row, 5);
    // The block reaches from B2 to the last row in view: column 1, and the top row plus the number
    // of rows shown less one.
    EXPECT_EQ(ActiveSheet()->BRSele, (COORD{1, reached.row + ActiveSheet()->DRows - 1}));
    EXPECT_TRUE(ShowsWhatARepaintWould());
    MouseUp(hwndActive, below);
    // After the release, more time must not scroll the sheet any further.
    AdvanceClock(1000);
    EXPECT_EQ(ActiveSheet()->TopLeft, reached);
}

TEST_F(Mouse, NothingBeyondTheLastRowCanBeClicked) {
    // The last row becomes the first one in view, so the space one cell height below it belongs to
    // no row, neither among the cells nor among the labels.
    ActiveSheet()->TopLeft.row = kMaxRows - 1;
    Repaint();
    Click(hwndActive, Beside(CellCentre("B4096"), 0, kCellHeight));
    Click(hwndActive, Beside(RowLabel("B4096"), 0, kCellHeight));
    EXPECT_EQ(Selection(), "A1");
}

TEST_F(Mouse, AMovedObjectIsAnchoredWhereItLands) {
    const GRAPHIC* object = GetGraphic(ActiveSheet(), AddObject("B2"));
    // The step left by adding the object is dropped, so that the check below shows that a mere
    // click on an object records none.
    SetNoUndo(hwndActive);
    Click(hwndActive, CellCentre("B3"));
    EXPECT_FALSE(IsCommandEnabled(kCmdUndo));

    Drag(hwndActive, CellCentre("B3"), Beside(CellCentre("D6"), 5, 3));
    // From B3 to D6 is two columns and three rows, which takes the anchor from B2 to D5. The 5 and
    // 3 pixels left over become the offset within that cell.
    EXPECT_EQ(object->cell, At("D5"));
    EXPECT_EQ((POINT{object->xOff, object->yOff}), (POINT{5, 3}));
    EXPECT_TRUE(ShowsWhatARepaintWould());
    EXPECT_EQ(CommandTitle(kCmdUndo), "&Undo Graph Move/Resize\tCtrl+Z");
}

TEST_F(Mouse, AnObjectIsStretchedByItsHandlesButNotToNothing) {
    AddObject("C5");
    const RECT was = ObjectRect();
    const POINT leftMiddle{was.left + 1, (was.top + was.bottom) / 2};
    Drag(hwndActive, leftMiddle, Beside(leftMiddle, -30, 10));
    // The handle in the middle of the left side moves that side alone, so the 10 pixels downwards
    // have no effect.
    EXPECT_EQ(ObjectRect(), (RECT{was.left - 30, was.top, was.right, was.bottom}));
    EXPECT_FALSE(GetGraphic(ActiveSheet(), 0)->attr.Any(GraphicAttr::DefaultSize));

    Drag(hwndActive, {was.right - 1, was.bottom - 1}, CellCentre("A2"));
    // The bottom right corner is dragged beyond the top left one, which stays in place. The size
    // stops at 16 by 16, the new left side being was.left - 30 and the right side 16 more,
    // was.left - 14.
    EXPECT_EQ(ObjectRect(), (RECT{was.left - 30, was.top, was.left - 14, was.top + 16}));
}

TEST_F(Mouse, KeysMayTakeAnObjectAwayFromUnderADrag) {
    AddObject("C5");
    const RECT was = ObjectRect();
    const auto dragAndPress = [](int key) {
        MouseDown(hwndActive, CellCentre("C6"));
        MouseMove(hwndActive, CellCentre("E8"));
        PressKey(key);
        MouseUp(hwndActive, CellCentre("E8"));
        EXPECT_TRUE(ShowsWhatARepaintWould()) << key;
    };
    // An arrow key ends the drag with the object back in its place. This has to run before Delete,
    // which leaves no object for another drag to take.
    dragAndPress(VK_DOWN);
    EXPECT_EQ(ObjectRect(), was);
    dragAndPress(VK_DELETE);
    EXPECT_EQ(GetGraphic(ActiveSheet(), 0), nullptr);
}

}  // namespace
