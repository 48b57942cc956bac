// What a script waits for one cell: from this process over a bus to the real program, and back.
#include <benchmark/benchmark.h>

#include "engine/host.h"
#include "platform/clipboard.h"
#include "platform/dde.h"
#include "tests/support/desktop.h"
#include "tests/support/session_bus.h"

namespace {

constexpr int kTimeout = 5000;

void RequestCellOverBus(benchmark::State& state) {
    const SessionBus bus;
    Desktop desktop;
    const HCONV conversation =
        bus.StartProgramOn(desktop) ? DdeConnect(kOwnService, kServedDocument) : HCONV{};
    DdeClientTransaction(conversation, "B7", CF_TEXT, XTYP_POKE, kTimeout, AsBytes("3.5"));
    for (auto _ : state) {
        if (DdeClientTransaction(conversation, "B7", CF_TEXT, XTYP_REQUEST, kTimeout)) continue;
        state.SkipWithError("the program did not answer");
        break;
    }
    DdeUninitializeClient();
}
BENCHMARK(RequestCellOverBus)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
