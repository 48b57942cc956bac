// The real program under Xvfb, from its start until a sheet is on the screen; and, where it is installed,
// Gnumeric's converter recalculating the same formulas.
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/filled_sheet.h"
#include "engine/store.h"
#include "platform/system_colors.h"
#include "tests/support/desktop.h"
#include "ui/host.h"

namespace {

constexpr int kRows = 4000;
constexpr int kCols = 25;
constexpr int kRuns = 7;

// A sheet is first painted when it has been read and recalculated. Only its row labels put the button colour
// at the left edge, half-way down.
bool ShowsSheet(const Desktop& desktop) {
    for (int y = 400; y < 405; ++y) {
        if (desktop.PixelAt({3, y}) == GetSysColor(COLOR_BTNFACE) &&
            desktop.PixelAt({600, y}) == RGB(255, 255, 255)) {
            return true;
        }
    }
    return false;
}

void WriteFormulasAsText(const NativePath& path) {
    std::ofstream text(path);
    ForEachCell(ActiveSheet(), kAllCells,
                [&](const CELL* cell, int, int col) { text << cell->TxH << (col + 1 < kCols ? ',' : '\n'); });
}

void WriteLargeSheet(const Desktop& desktop) {
    StartTestProgram();
    FillActiveSheet(kRows, kCols, false);
    ActiveDocument().path = desktop.Path("large.fzs");
    SaveFile(hwndActive);
    WriteFormulasAsText(desktop.Path("large.csv"));
    StopTestProgram();
}

void TimeStart(benchmark::State& state, bool large) {
    Desktop desktop;
    if (large) WriteLargeSheet(desktop);
    if (!desktop.Open()) return state.SkipWithError("there is no X server");
    for (auto _ : state) {
        desktop.StartProgram(large ? CommandLine{"large.fzs"} : CommandLine{});
        if (!WaitUntil([&] { return ShowsSheet(desktop); })) return state.SkipWithError("no sheet appeared");
    }
    state.counters["peak MiB"] = desktop.PeakMemory() / 1024.0;
}

void StartWithNewSheet(benchmark::State& state) {
    TimeStart(state, false);
}

void StartWithLargeSheet(benchmark::State& state) {
    TimeStart(state, true);
}

void GnumericWithLargeSheet(benchmark::State& state) {
    Desktop desktop;
    if (desktop.Run({"ssconvert", "--version"}).empty())
        return state.SkipWithError("ssconvert is not installed");
    WriteLargeSheet(desktop);
    for (auto _ : state) desktop.Run({"ssconvert", "--recalc", "large.csv", "result.csv"});
}

void RunOnceEach(benchmark::internal::Benchmark* runs) {
    runs->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly()->UseRealTime()->Unit(
        benchmark::kMillisecond);
}

BENCHMARK(StartWithNewSheet)->Apply(RunOnceEach);
BENCHMARK(StartWithLargeSheet)->Apply(RunOnceEach);
BENCHMARK(GnumericWithLargeSheet)->Apply(RunOnceEach);

}  // namespace
