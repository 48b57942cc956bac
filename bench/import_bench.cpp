// Importing 100,000 cells: 4000 rows of a number and 24 formulas.
#include <benchmark/benchmark.h>

#include "files/documents.h"
#include "files/import/import.h"
#include "platform/file.h"
#include "platform/mdi.h"
#include "platform/text.h"
#include "tests/support/program.h"
#include "ui/sheet/address.h"

namespace {

// Builds the same kind of sheet as SYLK and as comma-separated text, and times the loader of each
// format. Both benchmarks pass their text and loader to TimeImport, which writes the file once and
// then loads it into a new window in each round. Closing the old window and adding the new one
// stay outside the measured time.
constexpr int kRows = 4000;
constexpr int kCols = 25;

void TimeImport(benchmark::State& state, const std::string& text, decltype(LoadSYLK) load) {
    StartTestProgram();
    ReplaceFile(ProgramPath("in"), AsBytes(text));
    for (auto _ : state) {
        state.PauseTiming();
        MDIDestroy(hwndMDIClient, hwndActive);
        const HWND hwnd = AddFile({});
        state.ResumeTiming();
        if (!load(hwnd, ProgramPath("in"), false)) state.SkipWithError("the import failed");
    }
    StopTestProgram();
}

void ImportSylk(benchmark::State& state) {
    std::string text = "ID;P\r\n";
    for (int row = 1; row <= kRows; ++row) {
        text += Sprintf("C;Y%d;X1;K%d.5\r\n", row, row);
        // These records give no Y, so they stay in the row that the X1 record set.
        for (int col = 2; col <= kCols; ++col) text += Sprintf("C;X%d;K0;ERC[-1]*1.01+1\r\n", col);
    }
    TimeImport(state, text, LoadSYLK);
}
BENCHMARK(ImportSylk)->Unit(benchmark::kMillisecond);

void ImportText(benchmark::State& state) {
    std::string text;
    for (int row = 0; row < kRows; ++row) {
        text += Sprintf("%d.5", row);
        // Row 0 begins 0.5,=A1*1.01+1,=B1*1.01+1.
        for (int col = 1; col < kCols; ++col) text += ",=" + CellAddr(row, col - 1) + "*1.01+1";
        text += "\r\n";
    }
    TimeImport(state, text, LoadTEXT);
}
BENCHMARK(ImportText)->Unit(benchmark::kMillisecond);

}  // namespace
