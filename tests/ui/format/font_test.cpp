// The Font command, the style buttons and the fonts of graphs.
#include "engine/cell_format.h"
#include "platform/gdi_objects.h"
#include "tests/support/program_test.h"
#include "tests/ui/dialog_steps.h"
#include "ui/format/format_commands.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/frame.h"

namespace {

using Fonts = ProgramTest;

// Sets fonts through the style buttons and the Font command and checks what each cell or graph
// title ends up with. A font can sit on a cell, a column or the whole sheet, and FontAt asks for
// the one in effect, so it also works for cells that were never made. The sheet lists each face
// once, and cells and graphs refer to it by index, so replacing the list must reset those indexes.
constexpr const char* kSerif = "Liberation Serif";

LOGFONT FontAt(const char* address) {
    return GetObject(CellFont(ActiveSheet(), At(address).row, At(address).col)).value();
}

void Choose(const FontAnswer& font) {
    // The answer has to be waiting before the command opens the dialog.
    AnswerFontDialog(font);
    Command(kCmdFont);
}

TEST_F(Fonts, StylesAddUpUntilPlainRemovesThem) {
    ClickButton(hwndUStatus, kCmdItalicButton);
    Command(kCmdSelectAll);
    ClickButton(hwndUStatus, kCmdBoldButton);
    EXPECT_TRUE(FontAt("A1").lfItalic && FontAt("A1").lfWeight == FW_BOLD);
    Command(kCmdUndo);
    EXPECT_EQ(FontAt("Z99").lfWeight, FW_NORMAL);
    Select("1:1");
    ClickButton(hwndUStatus, kCmdPlainButton);
    EXPECT_FALSE(FontAt("A1").lfItalic);
}

TEST_F(Fonts, AFaceIsListedOnceAndItsRowGrows) {
    Enter("A1", "tall");
    Choose({kSerif, 24, true});
    EXPECT_GT(GetRowHt(ActiveSheet(), 0), 32);
    EXPECT_EQ(FontAt("A1").lfWeight, FW_BOLD);
    Select("A:A");
    Choose({kSerif, 24});
    // The standard face and the serif one: choosing the same face and size again for the column
    // reuses index 1.
    EXPECT_EQ(ActiveSheet()->nFonts, 2);
    EXPECT_EQ(ActiveSheet()->hCA[0].font, 1);
    EXPECT_EQ(CellAt("A1")->attrib.font, kInheritFont);
}

TEST_F(Fonts, TheWholeSheetTakesOneFaceAndGraphsForgetTheRest) {
    Enter("A1", "=FzTriangle(1,2,3)");
    Choose({kSerif, 24});
    Command(kCmdNewGraph);
    FZGRAPH* graph = GetGraphic(ActiveSheet(), 0)->pGraph;
    AnswerFontDialog(FontAnswer{kSerif, 9, false, true});
    // Writes through the pointers into the graph itself, so its title now uses index 2, the third
    // face.
    SetGraphFont(hwndActive, &graph->titleFont, &graph->titleFAttr);
    EXPECT_EQ(GetGraphFont(ActiveSheet(), graph->titleFont, graph->titleFAttr),
              ActiveSheet()->FontLst[2].ital);

    Command(kCmdSelectAll);
    Choose({kSerif, 12});
    EXPECT_EQ(ActiveSheet()->nFonts, 1);
    // 12 points are 16 pixels at 96 to the inch, as 24 are 32.
    EXPECT_EQ(FontAt("A1").lfHeight, -16);
    EXPECT_EQ(graph->titleFont, kInheritFont);
    // Index 1 is no longer in the list, so the graph falls back to the default font.
    EXPECT_EQ(GetGraphFont(ActiveSheet(), 1, {}), FzGFont);
    Command(kCmdUndo);
    EXPECT_EQ(FontAt("A1").lfHeight, -32);
}

}  // namespace
