// Cost of the board's logic: one toggle, one Calculate, one Reset all.
#include <benchmark/benchmark.h>

#include "bit_board.h"

namespace {

void BM_Toggle(benchmark::State& state) {
    luventa::BitBoard board;
    for (auto _ : state) {
        board.OnBitSwitchClick(3);
        benchmark::DoNotOptimize(board.shown());
    }
}
BENCHMARK(BM_Toggle);

void BM_Calculate(benchmark::State& state) {
    luventa::BitBoard board;
    for (auto _ : state) {
        board.Calculate();
        benchmark::DoNotOptimize(board.shown());
    }
}
BENCHMARK(BM_Calculate);

// One pass costs eight toggles, each with its own Calculate.
void BM_ResetAll(benchmark::State& state) {
    luventa::BitBoard board;
    for (auto _ : state) {
        board.OnResetAllClick();
        benchmark::DoNotOptimize(board.shown());
    }
}
BENCHMARK(BM_ResetAll);

} // namespace

BENCHMARK_MAIN();
