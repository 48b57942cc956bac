// Entering a text into a block of cells while the window is kept up to date, as a client's poke does.
#include "ui/clipboard/text_block.h"

#include "engine/clear.h"
#include "engine/store.h"
#include "tests/ui/sheet/sheet_test.h"

namespace {

using StuffText = SheetTest;

// Three and a half cells wide, and more.
const std::string kLongText(24, 'M');

// "B1:C2", or one cell.
RECT CellsOf(std::string_view range) {
    const size_t colon = range.find(':');
    const COORD first = At(range.substr(0, colon));
    const COORD last = colon == range.npos ? first : At(range.substr(colon + 1));
    return {first.col, first.row, last.col, last.row};
}

void EnterRightAligned(std::string_view address, std::string_view text) {
    Enter(address, text);
    CellAt(address)->attrib.align = Align::Right | Align::VCenter;
}

// What was drawn must be gone, and what is new drawn, wherever a text runs over other cells before or after.
TEST_F(StuffText, RedrawsTheTextsThatRunIntoTheBlockOrOutOfIt) {
    const struct {
        const char* what;
        void (*setUp)();
        const char* range;
        std::string text;
        const char* selected = "H8";
    } cases[] = {
        {"a text from the left is cut short", [] { Enter("A1", kLongText); }, "B1:C1", "7"},
        {"a text from the right is cut short", [] { EnterRightAligned("F1", kLongText); }, "C1:D1", "7"},
        {"a long text in the block is replaced", [] { Enter("B2", kLongText); }, "A2:B3", "7\t8"},
        {"a cut text runs on again",
         [] {
             Enter("A1", kLongText);
             Enter("B1", "x");
         },
         "B1:B2", "\r\n"},
        {"a new text runs out of the block", [] {}, "A1:B2", "1\t" + kLongText},
        {"a new text runs left out of the block", [] { EnterRightAligned("E1", "x"); }, "E1", kLongText},
        {"every row of a block of repeats",
         [] {
             Enter("A1", kLongText);
             Enter("A4", kLongText);
         },
         "B1:C4", "7\r\n"},
        {"the current cell is in the block", [] { Enter("A2", kLongText); }, "B1:C2", "7", "B2"},
    };
    for (const auto& [what, setUp, range, text, selected] : cases) {
        SCOPED_TRACE(what);
        setUp();
        Select(selected);
        Repaint();
        ASSERT_TRUE(StuffTextB(hwndActive, ActiveSheet(), text, CellsOf(range), true));
        EXPECT_TRUE(ShowsWhatARepaintWould());
        ClearCells(hwndActive, ActiveSheet(), {0, 0, 10, 10});
    }
}

}  // namespace
