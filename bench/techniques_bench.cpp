// The logical techniques over the 17-clue collection, each on the states the
// solver meets when it calls them: puzzles with their singles filled in. A
// spread sample of 512 states keeps the data in cache, as in the solver, which
// works on one state at a time; the whole set would measure memory latency.
#include <benchmark/benchmark.h>

#include "bench/bench_data.h"
#include "bench/search_states.h"
#include "engine/locked_candidates.h"
#include "engine/singles.h"
#include "engine/subsets.h"

namespace {

// One prepared state: the grid after singles, its masks and counts, and the unit table that the
// hidden subset searches read.
struct State {
    engine::CellGrid grid;
    engine::CandidateGrid masks;
    engine::CandidateCounts counts;
    engine::UnitTable table;  // as the failed hidden-single search left it
};

const std::vector<State>& states_after_singles() {
    static const std::vector<State> states = [] {
        bench_data::add_build_context();
        std::vector<State> out;
        const auto puzzles = bench_data::load_puzzles("17-clue.txt");
        // Uses the same spread sampling as stuck states: at most 512 states, taken evenly through
        // the file.
        const std::size_t step = puzzles.size() / 512 + 1;
        for (std::size_t p = 0; p < puzzles.size(); p += step) {
            State state{puzzles[p], {}, {}, {}};
            engine::compute_candidates(state.grid, state.masks);
            // A hidden single is looked for only after no naked single was placed. The empty loop
            // ends when neither places anything.
            while (engine::place_naked_single(state.grid, state.masks) > 0 ||
                   engine::find_hidden_single(state.grid, state.masks, state.table, true, nullptr) >
                       0) {
            }
            // Only states whose table carries UNIT_TABLE_VALID are kept, and the hidden pair,
            // triple and quad benchmarks hand that table to their searches.
            if (state.table.valid != engine::UNIT_TABLE_VALID) continue;  // solved by singles
            // Counts are taken once, after the masks are final, for the naked pair, triple and
            // quad searches.
            engine::count_candidates(state.masks, state.counts);
            out.push_back(state);
        }
        return out;
    }();
    return states;
}

// The same sample as first given: hidden singles are found in nearly all.
const std::vector<State>& fresh_puzzles() {
    // No singles are placed, and the table and counts stay zeroed. Its only user reads the grid
    // and masks and brings its own table.
    static const std::vector<State> states = [] {
        std::vector<State> out;
        const auto puzzles = bench_data::load_puzzles("17-clue.txt");
        const std::size_t step = puzzles.size() / 512 + 1;
        for (std::size_t p = 0; p < puzzles.size(); p += step) {
            State state{puzzles[p], {}, {}, {}};
            engine::compute_candidates(state.grid, state.masks);
            out.push_back(state);
        }
        return out;
    }();
    return states;
}

// Runs `search` over the states round robin, reporting searches per second.
template <typename Search>
void run_over_states(benchmark::State& bench, Search search,
                     const std::vector<State>& states = states_after_singles()) {
    // Without a third argument, the states used are the ones after singles.
    bench_data::run_over_states(bench, states, search);
}

void BM_NakedSingle(benchmark::State& bench) {
    run_over_states(bench, [](const State& s, engine::MarkGrid& marks) {
        // A copy is needed because the state is shared and const, while the search takes a grid it
        // may change.
        engine::CellGrid grid = s.grid;
        return engine::find_naked_single(grid, s.masks, &marks, false);
    });
}
BENCHMARK(BM_NakedSingle);

void BM_HiddenSingle(benchmark::State& bench) {
    // The benchmark keeps its own table, so the stored one stays as the singles loop left it for
    // the hidden subset searches.
    engine::UnitTable table;
    run_over_states(bench, [&table](const State& s, engine::MarkGrid& marks) {
        engine::CellGrid grid = s.grid;
        // Grid and masks are copied on each call so that every pass over a state starts from the
        // same input.
        engine::CandidateGrid masks = s.masks;
        return engine::find_hidden_single(grid, masks, table, false, &marks);
    });
}
BENCHMARK(BM_HiddenSingle);

void BM_HiddenSingleFound(benchmark::State& bench) {
    engine::UnitTable table;
    // Measures the search when it usually succeeds, in contrast to BM_HiddenSingle on states where
    // singles are exhausted.
    run_over_states(
        bench,
        [&table](const State& s, engine::MarkGrid& marks) {
            engine::CellGrid grid = s.grid;
            engine::CandidateGrid masks = s.masks;
            return engine::find_hidden_single(grid, masks, table, false, &marks);
        },
        fresh_puzzles());
}
BENCHMARK(BM_HiddenSingleFound);

void BM_NakedPairs(benchmark::State& bench) {
    run_over_states(bench, [](const State& s, engine::MarkGrid& marks) {
        return engine::find_naked_pairs(s.masks, &marks, s.counts, nullptr);
    });
}
BENCHMARK(BM_NakedPairs);

void BM_HiddenPairs(benchmark::State& bench) {
    run_over_states(bench, [](const State& s, engine::MarkGrid& marks) {
        // The hidden searches read the prepared s.table and the naked ones read s.counts; both are
        // built once during preparation.
        return engine::find_hidden_pairs(s.masks, s.table, nullptr, &marks);
    });
}
BENCHMARK(BM_HiddenPairs);

void BM_LockedCandidates(benchmark::State& bench) {
    run_over_states(bench, [](const State& s, engine::MarkGrid& marks) {
        return engine::find_locked_candidates(s.masks, &marks, nullptr);
    });
}
BENCHMARK(BM_LockedCandidates);

void BM_NakedTriples(benchmark::State& bench) {
    run_over_states(bench, [](const State& s, engine::MarkGrid& marks) {
        return engine::find_naked_triples(s.masks, &marks, s.counts, nullptr);
    });
}
BENCHMARK(BM_NakedTriples);

void BM_HiddenTriples(benchmark::State& bench) {
    run_over_states(bench, [](const State& s, engine::MarkGrid& marks) {
        return engine::find_hidden_triples(s.masks, s.table, nullptr, &marks);
    });
}
BENCHMARK(BM_HiddenTriples);

void BM_NakedQuads(benchmark::State& bench) {
    run_over_states(bench, [](const State& s, engine::MarkGrid& marks) {
        return engine::find_naked_quads(s.masks, &marks, s.counts, nullptr);
    });
}
BENCHMARK(BM_NakedQuads);

void BM_HiddenQuads(benchmark::State& bench) {
    run_over_states(bench, [](const State& s, engine::MarkGrid& marks) {
        return engine::find_hidden_quads(s.masks, s.table, nullptr, &marks);
    });
}
BENCHMARK(BM_HiddenQuads);

}  // namespace
