// Poking one text into as many cells as a client may poke at once, which the server enters one by one and
// shows as it goes. Each round pokes into empty cells.
#include <benchmark/benchmark.h>

#include "engine/clear.h"
#include "links/server/items.h"
#include "links/server/pokes.h"
#include "platform/window.h"
#include "tests/support/program.h"

namespace {

void PokeText(benchmark::State& state, const char* range) {
    if (!StartTestProgram()) return state.SkipWithError("the program did not start");
    MoveWindow(hwndFrame, {0, 0, 1280, 800});
    const CellItem item = FindCellItem(ActiveSheet(), range).value();
    state.counters["cells"] = item.Count();
    for (auto _ : state) {
        if (!PokeRangeText(AsBytes("7"), hwndActive, item)) {
            state.SkipWithError("the poke was refused");
            break;
        }
        state.PauseTiming();
        ClearCells(hwndActive, ActiveSheet(), item.cells);
        state.ResumeTiming();
    }
    StopTestProgram();
}
BENCHMARK_CAPTURE(PokeText, EightRows, "A1:FAM8")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PokeText, EightColumns, "A1:H4095")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
