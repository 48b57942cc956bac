// A full pass, and the Insert command with its snapshot, on a large sheet.
#include <benchmark/benchmark.h>

#include "bench/filled_sheet.h"
#include "engine/recalc.h"
#include "engine/store.h"

namespace {

// Every value changes in every pass, so each cell is also queued and drawn.
void FullPass(benchmark::State& state) {
    StartTestProgram();
    FillActiveSheet(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2));
    for (auto _ : state) {
        state.PauseTiming();
        KillPositions(ActiveSheet()->ChgLH, "");
        ForEachCell(ActiveSheet(), kAllCells, [](CELL* cell, int, int) { cell->value += 1; });
        state.ResumeTiming();
        CalcAll(hwndActive, true, false);
    }
    StopTestProgram();
}
BENCHMARK(FullPass)
    ->ArgNames({"rows", "cols", "triangles"})
    ->Args({4000, 25, false})
    ->Args({4000, 25, true})
    ->Args({4000, 100, false})
    ->Unit(benchmark::kMillisecond);

void InsertRow(benchmark::State& state) {
    StartTestProgram();
    FillActiveSheet(4000, 25, false);
    Select("2:2");
    for (auto _ : state) Command(kCmdInsert);
    StopTestProgram();
}
BENCHMARK(InsertRow)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
