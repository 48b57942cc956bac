// The format in force at a cell, the bounds of a selection, and automatic row heights.
#include "engine/cell_format.h"

#include "engine/font_list.h"
#include "engine/row_height.h"
#include "engine/selection.h"
#include "engine/store.h"
#include "platform/draw_text.h"
#include "platform/gdi_objects.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"

namespace {

using CellFormatTest = ProgramTest;

TEST_F(CellFormatTest, TheColumnBeatsTheRowButStylesAndBordersAddUp) {
    SHEET* sheet = ActiveSheet();
    sheet->hCA[0] = {.align = Align::Right, .numfmt = NumFmt::Fixed, .numdec = 3, .font = kInheritFont};
    sheet->hRA[0] = {.align = Align::Left, .numfmt = NumFmt::General | NumFmt::Percent, .font = 2};
    sheet->hCA[0].fattr = FontAttr::Styled | FontAttr::Italic;
    sheet->hRA[0].fattr = FontAttr::Styled | FontAttr::Bold;
    sheet->hCA[0].border = Border::Left;
    sheet->hRA[0].border = Border::Bottom;
    EXPECT_EQ(GetCellAlign(sheet, 0, 0), Align::Right);
    EXPECT_EQ(GetCellNumFmt(sheet, 0, 0), (NMATTR{NumFmt::Fixed, 0, 3}));
    // The column's kInheritFont gives way to the row, so 2 comes through although the column wins
    // on alignment and number format.
    EXPECT_EQ(GetCellFont(sheet, 0, 0), 2);
    // Styled alone is 0x10, as the cell shows further down; the other 0x03 is bold from the row
    // and italic from the column together.
    EXPECT_EQ(GetCellFAttr(sheet, 0, 0).Bits(), 0x13);
    EXPECT_EQ(GetCellBdrFmt(sheet, 0, 0).Bits(), 0x09);
    EXPECT_EQ(CellFont(sheet, 0, 0), DfFontBoldItal);

    // A cell marked Styled with no style of its own masks the bold and italic around it. With true
    // as the last argument they are still added in, 0x13 against 0x10.
    CreateCell(sheet, 0, 0)->attrib.fattr = FontAttr::Styled;
    EXPECT_EQ(GetCellFAttr(sheet, 0, 0).Bits(), 0x10);
    EXPECT_EQ(GetCellFAttr(sheet, 0, 0, true).Bits(), 0x13);
    EXPECT_EQ(GetCellAlign(sheet, 100, 100).Bits(), 0x1080);
}

TEST_F(CellFormatTest, GeneralAlignmentFollowsTheContents) {
    constexpr UINT kLine = DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER;
    const std::pair<const char*, UINT> cases[] = {{"text", DT_LEFT},
                                                  {"1", DT_RIGHT},
                                                  {"=FzTriangle(1,2,3)", DT_RIGHT},
                                                  {"=1/0", DT_CENTER},
                                                  {"=1<2", DT_LEFT}};
    for (const auto& [text, side] : cases) {
        Enter("A1", text);
        EXPECT_EQ(GetCellDrawFlags(ActiveSheet(), 0, 0), kLine | side) << text;
    }
}

TEST_F(CellFormatTest, SelectionBoundsAreOrdered) {
    // Corners given backwards are put in order. The rectangle counts from zero and includes its
    // last cell: B2 is 1, 1 and D5 is 3, 4.
    Select("D5:B2");
    EXPECT_EQ(GetSeleLimits(ActiveSheet())->Cells(), (RECT{1, 1, 3, 4}));
    Select("B:D");
    EXPECT_EQ(GetSeleLimits(ActiveSheet())->Cells(), (RECT{1, 0, 3, 7}));
    // B1:D8 would have this same rectangle, so a caller needs FullCols to know that whole columns
    // are selected.
    EXPECT_TRUE(GetSeleLimits(ActiveSheet())->FullCols);
    ActiveSheet()->BRSele = GraphicPosition(0);
    EXPECT_FALSE(GetSeleLimits(ActiveSheet()));
}

TEST_F(CellFormatTest, OnlyAutomaticRowsFollowWrappedText) {
    SHEET* sheet = ActiveSheet();
    sheet->hCA[7].align = Align::Wrap;
    sheet->hRHt[1] = 30;
    sheet->hRHt[2] = 0;
    for (const char* address : {"H1", "H2", "H3"})
        Enter(address, "several words that need more than one line");
    // An automatic height is stored below zero. Were the standard height 20, the wrapped text
    // would have to bring row 1 below -40, more than two lines.
    EXPECT_LT(sheet->hRHt[0], -2 * sheet->StdRowHt);
    EXPECT_FALSE(UpdateRowHeights({}, sheet, 0, 0));
    EXPECT_EQ(sheet->hRHt[1], 30);
    EXPECT_EQ(sheet->hRHt[2], 0);
    Enter("H1", "");
    EXPECT_EQ(sheet->hRHt[0], -sheet->StdRowHt);
}

TEST_F(CellFormatTest, TheFontListEndsWhereAFaceIndexDoes) {
    SHEET* sheet = ActiveSheet();
    // Index 0 is taken beforehand, since the first new face gets 1. After index 126 a known face
    // is still found, but a new one yields nothing except a message box.
    for (int face = 1; face < 127; ++face) ASSERT_EQ(FindOrAddFace(sheet, MakeLogFont("Serif", face)), face);
    EXPECT_EQ(FindOrAddFace(sheet, MakeLogFont("Serif", 5)), 5);
    EXPECT_FALSE(FindOrAddFace(sheet, MakeLogFont("Serif", 200)));
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Insufficient system resources (fonts) available"});
}

}  // namespace
