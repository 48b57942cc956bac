// A graph is rebuilt whenever one of its cells changes, so that must fit well within one frame of the screen.
#include <benchmark/benchmark.h>

#include "graphs/host.h"
#include "platform/paint.h"
#include "platform/text.h"
#include "tests/support/program.h"

namespace {

// Eight solid slabs, each of a product of fuzzy numbers, with the legend.
GRAPHIC* MakeFullGraph() {
    for (int row = 1; row <= kMaxGraphLines; ++row)
        Enter(Sprintf("A%d", row), Sprintf("=FzGallery(%d,%d,3)*FzGallery(1,3,1)", row, row + 5));
    Select("A1:A8");
    Command(kCmdNewGraph);
    GRAPHIC* graphic = GetGraphic(ActiveSheet(), 0);
    if (!graphic || !IsCellFuzzy(CellAt("A1"))) return nullptr;
    graphic->pGraph->attr.Set(GraphAttr::ThreeD | GraphAttr::Legend);
    for (Flags<LineAttr>& style : graphic->pGraph->lattr) style.Set(LineAttr::Fill | LineAttr::Ribbon);
    return graphic;
}

void RebuildAndDraw3DGraph(benchmark::State& state) {
    if (GRAPHIC* graphic = StartTestProgram() ? MakeFullGraph() : nullptr) {
        const WindowDC dc(hwndActive);
        for (auto _ : state) {
            DropGraphPictures(graphic);
            DrawFzGraph(dc, {0, 0, 500, 350}, graphic, ActiveSheet());
        }
    } else {
        state.SkipWithError("the graph could not be made");
    }
    StopTestProgram();
}
BENCHMARK(RebuildAndDraw3DGraph)->Unit(benchmark::kMillisecond);

}  // namespace
