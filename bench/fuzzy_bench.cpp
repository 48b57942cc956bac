// The speed of fuzzy arithmetic.
#include <benchmark/benchmark.h>

#include "fuzzy/fuzmath.h"

namespace {

// Times one FuzAdd on two operands that are built before the loop; the rounds all write through
// `sum`.
void SumOfTwoTriangles(benchmark::State& state) {
    ScopedFuzNum a, b, sum;
    Fuz3Pt(90, 110, a.Place());
    Fuz3Pt(1, 3, b.Place());
    for (auto _ : state) benchmark::DoNotOptimize(FuzAdd(a.Get(), b.Get(), sum.Place()));
}
BENCHMARK(SumOfTwoTriangles);

}  // namespace
