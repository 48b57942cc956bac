// Entering a text into a block of cells while the window is kept up to date, as a client's poke does.
#include "ui/clipboard/text_block.h"

#include <time.h>

#include <chrono>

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
    constexpr RECT kEveryCaseCells{0, 0, 10, 10};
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
        ClearCells(hwndActive, ActiveSheet(), kEveryCaseCells);
    }
}

// The processor time of this thread, to which other work on the machine adds little.
std::chrono::nanoseconds ThreadTime() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::chrono::nanoseconds TimeToStuff(const RECT& block) {
    const std::chrono::nanoseconds start = ThreadTime();
    EXPECT_TRUE(StuffTextB(hwndActive, ActiveSheet(), "7", block, true));
    const std::chrono::nanoseconds taken = ThreadTime() - start;
    ClearCells(hwndActive, ActiveSheet(), block);
    return taken;
}

// Each cell that goes in is redrawn with whatever its row holds, and that must not cost a walk of the row for
// every cell: beside rows full to the sheet's last column, a block takes no more than twice as long as in
// rows of its own, where such walks would take several times as long. The least of a few tries counts, taken
// in turns.
TEST_F(StuffText, TakesLittleLongerBesideFullRows) {
    constexpr int kTries = 5;
    constexpr RECT kBesideFullRows{0, 0, 699, 7}, kInEmptyRows{0, 10, 699, 17},
        kFull{700, 0, kMaxCols - 1, 7};
    ASSERT_TRUE(StuffTextB(hwndActive, ActiveSheet(), "full", kFull, false));
    std::chrono::nanoseconds besideFull = std::chrono::nanoseconds::max(), inEmpty = besideFull;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        besideFull = std::min(besideFull, TimeToStuff(kBesideFullRows));
        inEmpty = std::min(inEmpty, TimeToStuff(kInEmptyRows));
    }
    EXPECT_LE(besideFull, 2 * inEmpty)
        << std::chrono::duration<double, std::milli>(besideFull).count() << " ms against "
        << std::chrono::duration<double, std::milli>(inEmpty).count() << " ms";
}

}  // namespace
