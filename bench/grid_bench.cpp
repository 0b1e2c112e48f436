// Grid primitives over the 17-clue collection.
#include <benchmark/benchmark.h>

#include "bench/bench_data.h"

namespace {

// Loaded once, on the first call, and shared by both benchmarks.
const std::vector<engine::CellGrid>& seventeen_clue() {
    static const auto puzzles = bench_data::load_puzzles("17-clue.txt");
    return puzzles;
}

void BM_ComputeCandidates(benchmark::State& state) {
    const auto& puzzles = seventeen_clue();
    if (puzzles.empty()) return state.SkipWithError("17-clue.txt not found");
    bench_data::add_build_context();
    engine::CandidateGrid masks;
    std::size_t i = 0;
    long empty = 0;
    for (auto _ : state) {
        // Summing the return value gives the work an observable result. A total of zero after the
        // loop reports the run as an error.
        empty += engine::compute_candidates(puzzles[i], masks);
        benchmark::DoNotOptimize(masks);
        // Wraps to the first puzzle at the end, cycling through the collection in file order.
        if (++i == puzzles.size()) i = 0;
    }
    if (empty == 0) state.SkipWithError("no work done");
    // Each iteration handles one grid, so items per second is grids per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeCandidates);

void BM_GridHasConflict(benchmark::State& state) {
    const auto& puzzles = seventeen_clue();
    if (puzzles.empty()) return state.SkipWithError("17-clue.txt not found");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::grid_has_conflict(puzzles[i]));
        if (++i == puzzles.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GridHasConflict);

}  // namespace
