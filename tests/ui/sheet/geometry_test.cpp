/*
 * Checks the arithmetic between cells, addresses and window pixels. The fixture fixes the size of
 * the labels, so that rectangles can be written as plain numbers: the first cell starts one pixel
 * after the labels, and a column of 64 takes 65 with its grid line. Some tests then move TopLeft,
 * which shifts the cells before it to negative coordinates.
 */
#include "ui/sheet/geometry.h"

#include "platform/draw_text.h"
#include "platform/window.h"
#include "tests/ui/sheet/sheet_test.h"
#include "ui/sheet/address.h"

namespace {

class Geometry : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        sheet = ActiveSheet();
        sheet->RowLblWd = 35;
        sheet->ColLblHt = 16;
    }

    SHEET* sheet = nullptr;
};

TEST(Address, ColumnsCountInLettersWithoutAZero) {
    // There is no letter for zero, so AA follows Z at 26 and AAA follows ZZ at 702. For 4095, 4095
    // - 702 = 3393 = 5 * 676 + 0 * 26 + 13, which gives F, A and N.
    const std::pair<int, const char*> cases[] = {{0, "A"},    {25, "Z"},    {26, "AA"},
                                                 {701, "ZZ"}, {702, "AAA"}, {4095, "FAN"}};
    for (const auto& [col, letters] : cases) EXPECT_EQ(ColAddr(col), letters);
    EXPECT_EQ(CellAddr(4095, 4095), "FAN4096");
    // The third argument puts the dollar sign before the row, the fourth before the column.
    EXPECT_EQ(CellAddr(0, 27, true, false), "AB$1");
    EXPECT_EQ(CellAddr(0, 27, true, true), "$AB$1");
}

TEST_F(Geometry, CellsAreLaidOutFromTheFirstOneShown) {
    EXPECT_EQ(RectOf("A1"), (RECT{36, 17, 100, 34}));
    EXPECT_EQ(RectOf("C2"), (RECT{166, 35, 230, 52}));
    EXPECT_EQ(RectOf("FAN1").left, 36 + 4095 * 65);
    // One column past the last has no position of its own and is placed 100 beyond the right edge
    // of the window. A negative row gives an empty rectangle.
    EXPECT_EQ(GetCellRect(hwndActive, sheet, 0, kMaxCols).left, GetClientRect(hwndActive).right + 100);
    EXPECT_EQ(GetCellRect(hwndActive, sheet, -1, 0), RECT{});

    sheet->TopLeft.col = 3;
    // D is now first and starts at 36, so C starts 65 to the left of it, at -29.
    EXPECT_EQ(RectOf("C1"), (RECT{-29, 17, 35, 34}));
    sheet->hCWd[3] = 0;
    EXPECT_EQ(RectOf("E1").left, 37) << "a hidden column keeps its grid line";
}

TEST_F(Geometry, AGridLineBelongsToTheCellBeforeIt) {
    // A1 covers 36 to 99 across, and its grid line is at 100, so 100 still belongs to A and 101 is
    // B. The same holds for rows at 34 and 35.
    EXPECT_EQ(InVirtCell(sheet, {100, 34}), At("A1"));
    EXPECT_EQ(InVirtCell(sheet, {101, 35}), At("B2"));
    EXPECT_EQ(InVirtCell(sheet, {34, 20}), std::nullopt);
    sheet->TopLeft = At("D3");
    // With D3 first, C starts at -29 and row 2 at -1. One pixel less each way is on the lines that
    // belong to B and to row 1.
    EXPECT_EQ(InVirtCell(sheet, {-29, -1}), At("C2"));
    EXPECT_EQ(InVirtCell(sheet, {-30, -2}), At("B1"));
}

// The wide text has 20 pixels too many: they go to the right, 10 to each side, or to the left. A
// text that fits gives the whole area, whatever its alignment.
TEST(AlignBound, AWideTextSticksOutAsItIsAligned) {
    const RECT area{100, 10, 150, 20}, wide{100, 10, 170, 20}, narrow{100, 10, 110, 15};
    EXPECT_EQ(AlignBound(wide, area, DT_LEFT), wide);
    EXPECT_EQ(AlignBound(wide, area, DT_CENTER), (RECT{90, 10, 160, 20}));
    EXPECT_EQ(AlignBound(wide, area, DT_RIGHT), (RECT{80, 10, 150, 20}));
    EXPECT_EQ(AlignBound(narrow, area, DT_RIGHT | DT_BOTTOM), area);
}

TEST_F(Geometry, SelectionsAreDescribedByTheirSize) {
    const std::pair<const char*, const char*> cases[] = {
        {"B2:D5", "4R x 3C"}, {"D5:B2", "4R x 3C"}, {"3:7", "5R"}, {"B:C", "2C"}};
    for (const auto& [range, description] : cases) {
        Select(range);
        EXPECT_EQ(GetSeleDesc(sheet), description);
    }
    // Selecting all takes the sheet's 8 by 8 cells, not the 4096 that an address can reach.
    Command(kCmdSelectAll);
    EXPECT_EQ(GetSeleDesc(sheet), "8R x 8C");
    sheet->BRSele = GraphicPosition(2);
    EXPECT_EQ(GetSeleDesc(sheet), "Graphic 2");
}

}  // namespace
