// Saving and reading a document of 100,000 cells: in memory, without the recalculation and the wait for the
// disk, and the whole save to the disk.
#include <benchmark/benchmark.h>

#include "bench/filled_sheet.h"
#include "engine/store.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "ui/host.h"

namespace {

Bytes Encode() {
    Progress progress("Save Sheet");
    return *EncodeDocument(hwndActive, progress);
}

void WriteDocument(benchmark::State& state) {
    StartTestProgram();
    FillActiveSheet(4000, 25, false);
    for (auto _ : state) benchmark::DoNotOptimize(Encode());
    StopTestProgram();
}
BENCHMARK(WriteDocument)->Unit(benchmark::kMillisecond);

// Until the file is on the disk under its name, and held again by its window.
void SaveDocument(benchmark::State& state) {
    StartTestProgram();
    FillActiveSheet(4000, 25, false);
    ActiveDocument().path = ProgramPath("large.fzs");
    for (auto _ : state) {
        if (!SaveFile(hwndActive)) state.SkipWithError("unsaved");
    }
    StopTestProgram();
}
BENCHMARK(SaveDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadDocument(benchmark::State& state) {
    StartTestProgram();
    FillActiveSheet(4000, 25, false);
    const Bytes bytes = Encode();
    for (auto _ : state) {
        Document document;
        Progress progress("Load Sheet");
        if (DecodeDocument(bytes, hwndActive, progress, document) != ReadResult::Success)
            state.SkipWithError("unread");
        state.PauseTiming();
        KillSheet(document.sheet);
        state.ResumeTiming();
    }
    StopTestProgram();
}
BENCHMARK(ReadDocument)->Unit(benchmark::kMillisecond);

}  // namespace
