// What the user waits for: the first sheet, a repaint and a scroll by a page.
#include <benchmark/benchmark.h>

#include "engine/cell_text.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/support/program.h"
#include "ui/sheet/navigation.h"

namespace {

// 100,000 cells, of which the window shows those from `topRow` on.
bool StartOnLargeSheet(int topRow) {
    constexpr int kColumns = 25;
    if (!StartTestProgram()) return false;
    MoveWindow(hwndFrame, {0, 0, 1280, 800});
    // The filled rows are the last ones of the sheet, 100,000 / 25 = 4000 of them, entered from
    // the bottom up.
    for (int row = kMaxRows - 1; row >= kMaxRows - 100'000 / kColumns; --row) {
        for (int col = 0; col < kColumns; ++col) {
            // Odd columns get a number, such as 7.3 in row 7 and column 3; even ones get a text,
            // such as r7 c2.
            const std::string text = Sprintf(col % 2 ? "%d.%d" : "r%d c%d", row, col);
            EnterCellText(hwndActive, ActiveSheet(), row, col, text, true);
        }
    }
    Settle();
    VScrollSheet(hwndActive, ActiveSheet(), topRow);
    return true;
}

void RepaintAtRow(benchmark::State& state) {
    if (!StartOnLargeSheet(state.range())) return state.SkipWithError("the program did not start");
    for (auto _ : state) {
        InvalidateWindow(hwndActive, true);
        // Invalidating only marks the window; this call paints it at once, so the painting falls
        // within the round.
        UpdateWindow(hwndActive);
    }
    state.counters["cells"] = ActiveSheet()->DRows * ActiveSheet()->DCols;
    StopTestProgram();
}
BENCHMARK(RepaintAtRow)->Arg(100)->Arg(4000)->Unit(benchmark::kMillisecond);

void ScrollAPageAtRow(benchmark::State& state) {
    if (!StartOnLargeSheet(state.range())) return state.SkipWithError("the program did not start");
    SHEET* sheet = ActiveSheet();
    // One row less than DRows, and the sign turns after each round: with 30 rows, a view at row
    // 100 is sent to 129, then back to 100.
    int page = sheet->DRows - 1;
    for (auto _ : state) {
        VScrollSheet(hwndActive, sheet, sheet->TopLeft.row + page);
        page = -page;
    }
    StopTestProgram();
}
BENCHMARK(ScrollAPageAtRow)->Arg(100)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
