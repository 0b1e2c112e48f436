// The slowest single puzzle of every collection for the window's two long jobs:
// Check (count_solutions, limit 101) and Info (rate_puzzle, limit 101). The
// window stays answerable during these, so their worst case is what a person
// waits for. Prints one line per collection and job: puzzles, mean and the
// slowest puzzle's line number and time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "engine/rating.h"
#include "engine/solution_count.h"

namespace {

constexpr int kLimit = 101;

void count_one(const engine::CellGrid& puzzle) {
    engine::CellGrid grid = puzzle, solution;
    engine::SolveStats stats{};
    engine::count_solutions(grid, solution, stats, nullptr, nullptr, 0);
}

void rate_one(const engine::CellGrid& puzzle) {
    engine::SolveStats stats{};
    engine::rate_puzzle(puzzle, nullptr, kLimit, stats);
}

void report(const char* job, const std::string& file, const std::vector<engine::CellGrid>& puzzles,
            void (*run)(const engine::CellGrid&)) {
    using Clock = std::chrono::steady_clock;
    double total_ms = 0, slowest_ms = 0;
    std::size_t slowest = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const auto start = Clock::now();
        run(puzzles[i]);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total_ms += ms;
        if (ms > slowest_ms) slowest_ms = ms, slowest = i;
    }
    std::printf("%-16s %-26s %7zu puzzles  mean %8.3f ms  slowest line %7zu  %9.3f ms\n", job,
                file.c_str(), puzzles.size(), total_ms / static_cast<double>(puzzles.size()),
                slowest + 1, slowest_ms);
}

}  // namespace

int main() {
    const std::vector<std::string>& files = bench_data::collection_files();
    for (const std::string& file : files) {
        const std::vector<engine::CellGrid> puzzles = bench_data::load_puzzles(file);
        if (puzzles.empty()) {
            std::printf("%-16s %-26s missing\n", "", file.c_str());
            continue;
        }
        report("count_solutions", file, puzzles, count_one);
        report("rate_puzzle", file, puzzles, rate_one);
    }
}
