/*
 * Fills in the page setup dialog and checks what reaches the sheet's PrtParam and its page breaks.
 * Pagination is also given margins it cannot use.
 */
#include <cmath>

#include "platform/dialog.h"
#include "tests/ui/print/print_test.h"

namespace {

using testing::ElementsAre;
using PageSetup = PrintTest;

TEST_F(PageSetup, RefusesABadMarginAndStoresNothing) {
    ExpectDialog([](HWND dialog) {
        // A valid left margin goes in first. It must not be stored while the top one is refused,
        // so left is still 1 at the end.
        FillField(dialog, kIdMarginLeft, "2");
        for (const char* text : {"1.5in", "32.01", "-0.1", "", "nan", "1,5"}) {
            FillField(dialog, kIdMarginTop, text);
            ClickButton(dialog, IDOK);
            EXPECT_THAT(TakeBoxTexts(), ElementsAre("Invalid margins specified")) << text;
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kIdMarginTop));
        }
        ClickButton(dialog, IDCANCEL);
    });
    Command(kCmdPageSetup);
    EXPECT_EQ(ActiveSheet()->PrtParam.left, 1);
    EXPECT_FALSE(ActiveDocument().flags.Any(SheetFlag::Changed));
}

TEST_F(PageSetup, RebuildsTheFormatAndRepaginates) {
    Enter("E1", "1");
    ActiveSheet()->PrtParam.format = Flags<PrintFormat>::FromBits(0x8204);
    ExpectDialog([](HWND dialog) {
        EXPECT_EQ(GetDlgItemText(dialog, kIdMarginRight), "1.00");
        FillField(dialog, kIdMarginRight, "3.5");
        ClickButton(dialog, kIdClipObjects);
        ClickButton(dialog, IDOK);
    });
    Command(kCmdPageSetup);
    // From 0x8204 the bits 0x0200 and 0x0004 stay, 0x8000 goes, and 0x0400 and 0x0002 are added.
    EXPECT_EQ(ActiveSheet()->PrtParam.format.Bits(), 0x0606);
    EXPECT_THAT(ColumnBreaks(), ElementsAre(0, 2, 4, 4));
}

TEST_F(PageSetup, MarginsThatLeaveNoRoomAreReportedByPagination) {
    for (const double margin : {32.0, 1e300, std::nan("")}) {
        // Set directly, since the dialog refuses values such as nan.
        ActiveSheet()->PrtParam.left = margin;
        Command(kCmdRepaginate);
        const std::vector<ShownBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Nonsensical margins specified");
        EXPECT_EQ(boxes[0].caption, "AdjustPageBreaks");
    }
}

}  // namespace
