#include "tests/engine/technique_states.h"

#include <random>

#include "engine/singles.h"

namespace technique_states {

namespace {

// Places naked and hidden singles until none is left; false when the grid is full.
bool fill_singles(State& state) {
    engine::UnitTable table;
    while (engine::place_naked_single(state.grid, state.masks) > 0 ||
           engine::find_hidden_single(state.grid, state.masks, table, true, nullptr) > 0) {
    }
    for (const std::uint8_t value : state.grid)
        if (value == 0) return true;
    return false;
}

// Strikes up to `count` random candidates that are not the solution's digit.
void strike_wrong_candidates(State& state, const engine::CellGrid& solution, int count,
                             std::mt19937& random) {
    for (int n = 0; n < count; ++n) {
        const auto cell = static_cast<int>(random() % engine::kCellCount);
        engine::Mask wrong = state.masks[cell] & ~engine::digit_bit(solution[cell]);
        if (wrong == 0) continue;
        for (auto skip = random() % static_cast<unsigned>(engine::popcount9(wrong)); skip > 0;
             --skip)
            wrong &= wrong - 1;
        state.masks[cell] &= ~(wrong & ~(wrong - 1));
    }
}

}  // namespace

std::optional<std::vector<State>> sample_states(std::string_view file_name, std::size_t puzzles) {
    const auto entries = test_support::load_data_set(file_name, puzzles);
    if (!entries) return std::nullopt;
    std::mt19937 random(20240611u);
    std::vector<State> states;
    for (const auto& entry : *entries) {
        if (entry.count != 1) continue;
        State state;
        state.grid = entry.puzzle;
        engine::compute_candidates(state.grid, state.masks);
        states.push_back(state);
        for (int round = 0; round < 6 && fill_singles(state); ++round) {
            states.push_back(state);  // no single left: the hidden subsets can run
            strike_wrong_candidates(state, entry.solution, 6, random);
            states.push_back(state);
        }
    }
    return states;
}

}  // namespace technique_states
