// Runs one technique search over a list of prepared candidate states, in turn,
// and reports how often it found something.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/grid.h"

namespace bench_data {

template <typename State, typename Search>
void run_over_states(benchmark::State& bench, const std::vector<State>& states, Search search) {
    if (states.empty()) return bench.SkipWithError("17-clue.txt not found");
    std::size_t i = 0;
    long found = 0;
    engine::MarkGrid marks;
    for (auto _ : bench) {
        found += search(states[i], marks) != 0;
        benchmark::DoNotOptimize(marks);
        if (++i == states.size()) i = 0;
    }
    bench.counters["found"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(bench.iterations()));
    bench.SetItemsProcessed(bench.iterations());
}

}  // namespace bench_data
