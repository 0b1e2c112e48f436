// The board's step service over the top 1465 collection: a hint on each
// puzzle as given, and whole walks of "solve next step" (undo snapshots and
// refreshes included, as a player gets them).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_data.h"
#include "board/next_step.h"
#include "board/quiet_board.h"

namespace {

const std::vector<engine::CellGrid>& puzzles() {
    static const std::vector<engine::CellGrid> loaded = [] {
        bench_data::add_build_context();
        return bench_data::load_puzzles("top1465.txt");
    }();
    return loaded;
}

void BM_Hint(benchmark::State& bench) {
    if (puzzles().empty()) return bench.SkipWithError("top1465.txt not found");
    // 512 boards ready, so that only the hint itself is measured.
    std::vector<std::unique_ptr<board::QuietBoard>> boards;
    for (std::size_t p = 0; p < puzzles().size() && boards.size() < 512; ++p)
        boards.push_back(std::make_unique<board::QuietBoard>(puzzles()[p]));
    std::size_t i = 0;
    long found = 0;
    for (auto _ : bench) {
        int cell = 0;
        found += board::is_technique_step(boards[i]->board.NextStep(&cell, false, false)) ? 1 : 0;
        benchmark::DoNotOptimize(cell);
        if (++i == boards.size()) i = 0;
    }
    bench.counters["found"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(bench.iterations()));
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_Hint);

void BM_StepWalk(benchmark::State& bench) {
    if (puzzles().empty()) return bench.SkipWithError("top1465.txt not found");
    std::size_t i = 0;
    long steps = 0;
    for (auto _ : bench) {
        board::QuietBoard session(puzzles()[i]);
        int cell = 0;
        while (board::is_technique_step(session.board.NextStep(&cell, true, false))) ++steps;
        if (++i == puzzles().size()) i = 0;
    }
    bench.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps) / static_cast<double>(bench.iterations()));
    bench.SetItemsProcessed(steps);
}
BENCHMARK(BM_StepWalk);

}  // namespace
