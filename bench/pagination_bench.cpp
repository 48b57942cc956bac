// Pagination follows every entry, so it must not be felt even on a large sheet.
#include <benchmark/benchmark.h>

#include "engine/store.h"
#include "fuzzy/gmem.h"
#include "tests/support/program.h"
#include "ui/print/pagination.h"

namespace {

// Every row has a text that runs over its neighbours, which smart pagination measures.
void Paginate100000Cells(benchmark::State& state) {
    constexpr int kRows = 4000, kColumns = 25;
    if (!StartTestProgram()) return state.SkipWithError("the program did not start");
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const bool runsOn = col == kColumns - 1;
            const std::string_view text = runsOn ? "a remark that needs several columns" : "item";
            CELL* cell = CreateCell(ActiveSheet(), row, col);
            cell->TxH = ChkCopyText(text, "bench");
            cell->TxL = static_cast<int>(text.size());
            cell->DspLim = {col, row, col + runsOn, row};
        }
    }
    for (auto _ : state) AdjustPageBreaks(hwndActive);
    StopTestProgram();
}
BENCHMARK(Paginate100000Cells)->Unit(benchmark::kMillisecond);

}  // namespace
