// A window full of cells, drawn with the calls that the sheet's painter makes for each.
#include <benchmark/benchmark.h>

#include "platform/gdi.h"
#include "tests/support/canvas.h"
#include "tests/support/layer_test.h"

namespace {

// The argument is the display's device-pixel ratio.
void Draw900TextCells(benchmark::State& state) {
    constexpr int kColumns = 20, kRows = 45, kWidth = 65, kHeight = 18;
    StartOffscreenLayer();
    const Canvas canvas(kColumns * kWidth, kRows * kHeight, static_cast<double>(state.range(0)));
    const Owned font(CreateFontIndirect(MakeLogFont("Helv", 10)));
    const Owned grid(CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 0)));
    SelectObject(canvas, font);
    SetBkMode(canvas, TRANSPARENT);
    for (auto _ : state) {
        for (int index = 0; index < kColumns * kRows; ++index) {
            RECT cell =
                OffsetRect({0, 0, kWidth, kHeight}, index % kColumns * kWidth, index / kColumns * kHeight);
            const std::string text = std::to_string(index * 1237);
            FrameRect(canvas, cell, grid);
            FillRect(canvas, InflateRect(cell, -1, -1), GetStockObject(WHITE_BRUSH));
            DrawText(canvas, text, cell, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
        }
    }
}
BENCHMARK(Draw900TextCells)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
