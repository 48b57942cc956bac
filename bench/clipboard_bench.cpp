// Copying and pasting 100,000 cells, nearly all of them formulas.
#include <benchmark/benchmark.h>

#include "bench/filled_sheet.h"
#include "ui/clipboard/commands.h"
#include "ui/clipboard/text_block.h"

namespace {

void StartWithSelectedBlock() {
    StartTestProgram();
    FillActiveSheet(4000, 25, false);
    Select("A1:Y4000");
}

void CopyCells(benchmark::State& state) {
    StartWithSelectedBlock();
    for (auto _ : state) CopySelection(hwndActive);
    StopTestProgram();
}
BENCHMARK(CopyCells)->Unit(benchmark::kMillisecond);

// From the second round on the target is full, so its snapshot is timed too.
void PasteCells(benchmark::State& state) {
    StartWithSelectedBlock();
    CopySelection(hwndActive);
    Select("AA1");
    for (auto _ : state) PasteClipboard(hwndActive, false);
    StopTestProgram();
}
BENCHMARK(PasteCells)->Iterations(5)->Unit(benchmark::kMillisecond);

void PasteText(benchmark::State& state) {
    StartWithSelectedBlock();
    const std::string text = *SheetToTextB(ActiveSheet());
    Select("AA1");
    for (auto _ : state) PasteTextB(ActiveSheet(), text);
    StopTestProgram();
}
BENCHMARK(PasteText)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
