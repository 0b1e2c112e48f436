// Fish, XY-Wing and colouring over the states where the solver calls them:
// 17-clue puzzles stepped through singles, subsets and locked candidates
// until none of those applies. 512 spread puzzles keep the data in cache.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_data.h"
#include "bench/search_states.h"
#include "engine/colouring.h"
#include "engine/fish.h"
#include "engine/locked_candidates.h"
#include "engine/singles.h"
#include "engine/subsets.h"
#include "engine/xy_wing.h"

namespace {

// Holds only what the searches here read: the masks and their counts, without the grid.
struct State {
    engine::CandidateGrid masks;
    engine::CandidateCounts counts;
};

// One step of the easier techniques, in the solver's order; false when none applies.
bool easier_step(engine::CellGrid& grid, engine::CandidateGrid& masks, engine::UnitTable& table,
                 engine::MarkGrid& marks) {
    // Each call returns at the first success, so the loop in stuck_states starts again from naked
    // singles after every change.
    if (engine::place_naked_single(grid, masks) != 0) return true;
    if (engine::find_hidden_single(grid, masks, table, true, nullptr) != 0) return true;
    // Counts are recomputed on each step because the earlier calls may have changed the masks, and
    // the naked pair, triple and quad searches read them.
    engine::CandidateCounts counts;
    engine::count_candidates(masks, counts);
    return engine::apply_naked_pairs(masks, counts) != 0 ||
           engine::find_hidden_pairs(masks, table, &masks, &marks) != 0 ||
           engine::find_locked_candidates(masks, &marks, &masks) != 0 ||
           engine::find_naked_triples(masks, &marks, counts, &masks) != 0 ||
           engine::find_hidden_triples(masks, table, &masks, &marks) != 0 ||
           engine::find_naked_quads(masks, &marks, counts, &masks) != 0 ||
           engine::find_hidden_quads(masks, table, &masks, &marks) != 0;
}

const std::vector<State>& stuck_states() {
    static const std::vector<State> states = [] {
        bench_data::add_build_context();
        std::vector<State> out;
        const auto puzzles = bench_data::load_puzzles("17-clue.txt");
        // Takes at most 512 samples spread through the file. With 49158 puzzles, step is
        // 49158/512+1 = 97, which gives 507 states. An empty file gives step 1 and no states.
        const std::size_t step = puzzles.size() / 512 + 1;
        engine::UnitTable table;
        engine::MarkGrid marks;
        for (std::size_t p = 0; p < puzzles.size(); p += step) {
            engine::CellGrid grid = puzzles[p];
            State state{};
            engine::compute_candidates(grid, state.masks);
            // The empty body is intended: the step runs in the condition until no technique
            // applies.
            while (easier_step(grid, state.masks, table, marks)) {
            }
            // A grid with no zero left is solved and would give the searches nothing to do, so it
            // is skipped.
            if (std::count(grid.begin(), grid.end(), 0) == 0) continue;  // solved
            engine::count_candidates(state.masks, state.counts);
            out.push_back(state);
        }
        return out;
    }();
    return states;
}

// Runs `search` over the states round robin, reporting searches per second.
template <typename Search>
void run_over_states(benchmark::State& bench, Search search) {
    bench_data::run_over_states(bench, stuck_states(), search);
}

void BM_XWing(benchmark::State& bench) {
    engine::FishTable table;
    // The X-Wing call builds no table, while the swordfish and jellyfish calls rebuild it from
    // each state inside the timed lambda, so their times include the build.
    run_over_states(bench, [&table](const State& s, engine::MarkGrid& marks) {
        return engine::find_x_wing(s.masks, marks, nullptr, table);
    });
}
BENCHMARK(BM_XWing);

void BM_Swordfish(benchmark::State& bench) {
    engine::FishTable table;
    run_over_states(bench, [&table](const State& s, engine::MarkGrid& marks) {
        engine::build_fish_table(s.masks, table);
        return engine::find_swordfish(s.masks, marks, nullptr, table);
    });
}
BENCHMARK(BM_Swordfish);

void BM_Jellyfish(benchmark::State& bench) {
    engine::FishTable table;
    run_over_states(bench, [&table](const State& s, engine::MarkGrid& marks) {
        engine::build_fish_table(s.masks, table);
        return engine::find_jellyfish(s.masks, marks, nullptr, table);
    });
}
BENCHMARK(BM_Jellyfish);

void BM_XyWing(benchmark::State& bench) {
    run_over_states(bench, [](const State& s, engine::MarkGrid& marks) {
        return engine::find_xy_wing(s.masks, &marks, s.counts, nullptr);
    });
}
BENCHMARK(BM_XyWing);

void BM_Colors(benchmark::State& bench) {
    engine::ColourArea area;
    run_over_states(bench, [&area](const State& s, engine::MarkGrid& marks) {
        return engine::find_colors(s.masks, area, nullptr, &marks);
    });
}
BENCHMARK(BM_Colors);

// Colors first, as in the solver; only digits with two chains or more are compared.
void BM_ColorsThenMultiColors(benchmark::State& bench) {
    engine::ColourArea area;
    run_over_states(bench, [&area](const State& s, engine::MarkGrid& marks) {
        // When colours find something, the state counts as found and multicolours is skipped.
        // Otherwise the area that find_colors just filled decides whether multicolours runs.
        // Colours are given no marks here, so only multicolours marks.
        if (engine::find_colors(s.masks, area, nullptr, nullptr) != 0) return 1;
        return area.most_chains >= 2 ? engine::find_multicolors(area, nullptr, &marks) : 0;
    });
}
BENCHMARK(BM_ColorsThenMultiColors);

}  // namespace
