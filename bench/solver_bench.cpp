// Solution counting (limit 101) and rating over every puzzle collection, one
// core. items_per_second is puzzles per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "engine/rating.h"
#include "engine/solution_count.h"

namespace {

constexpr int kLimit = 101;

int count_one(const engine::CellGrid& puzzle) {
    engine::CellGrid grid = puzzle, solution;
    engine::SolveStats stats{};
    stats.solutions = kLimit;
    // The returned count feeds run_over's total; rate_one returns stats.solutions to feed the same
    // total.
    return engine::count_solutions(grid, solution, stats, nullptr, nullptr, 0);
}

int rate_one(const engine::CellGrid& puzzle) {
    engine::SolveStats stats{};
    engine::rate_puzzle(puzzle, nullptr, kLimit, stats);
    return stats.solutions;
}

// Cycles through the collection in file order, one puzzle per iteration.
template <int (*solve)(const engine::CellGrid&)>
void run_over(benchmark::State& state, const std::vector<engine::CellGrid>* puzzles) {
    std::size_t next = 0;
    long solutions = 0;
    for (auto _ : state) {
        solutions += solve((*puzzles)[next]);
        if (++next == puzzles->size()) next = 0;
    }
    // A zero total means no puzzle yielded a solution, and this is reported as an error instead of
    // a timing.
    if (solutions == 0) state.SkipWithError("no solution found: no work done");
    state.SetItemsProcessed(state.iterations());
    // Example: 4 iterations that sum to 4 solutions give 1.0, one solution per puzzle.
    state.counters["solutions/puzzle"] =
        static_cast<double>(solutions) / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_data::add_build_context();
    const std::vector<std::string>& files = bench_data::collection_files();
    std::vector<std::vector<engine::CellGrid>> sets;
    // The reserve keeps these vectors from moving. Each benchmark is given a pointer into sets,
    // and a reallocating push_back would leave that pointer dangling before the benchmarks run.
    sets.reserve(files.size());
    for (const std::string& file : files) {
        sets.push_back(bench_data::load_puzzles(file));
        // An absent file stays as an empty entry and is named in the context, but gets no
        // benchmark.
        if (sets.back().empty()) {
            benchmark::AddCustomContext("missing", file);
            continue;
        }
        const auto* puzzles = &sets.back();
        // Each collection is run for at least two seconds per job.
        benchmark::RegisterBenchmark(("count_solutions/" + file).c_str(), run_over<count_one>,
                                     puzzles)
            ->MinTime(2.0);
        benchmark::RegisterBenchmark(("rate_puzzle/" + file).c_str(), run_over<rate_one>, puzzles)
            ->MinTime(2.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
