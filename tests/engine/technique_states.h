// Candidate states taken from real puzzles, for comparing the technique
// searches with simple reference versions written from their definitions.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/grid.h"
#include "tests/support/data_sets.h"

namespace technique_states {

struct State {
    engine::CellGrid grid{};
    engine::CandidateGrid masks{};
};

// For each sampled puzzle with a unique solution: its computed candidates, then
// in turns the state with every single placed (no hidden single left, so the
// hidden subsets can run) and the same with a few random wrong candidates
// struck out (fixed seed), which brings out far more subsets than the bare
// puzzles do. nullopt when the data set is absent.
std::optional<std::vector<State>> sample_states(std::string_view file_name, std::size_t puzzles);

}  // namespace technique_states

// Declares `var` (the states), or skips the test with a clear message.
#define TECHNIQUE_STATES_OR_SKIP(var, file_name, puzzles)                                \
    const auto var##_sampled = ::technique_states::sample_states(file_name, puzzles);    \
    if (!var##_sampled)                                                                  \
        GTEST_SKIP() << "puzzle data set " << (file_name) << " not found in "            \
                     << ::test_support::data_dir() << " (see README: puzzle data sets)"; \
    const std::vector<::technique_states::State>& var = *var##_sampled
