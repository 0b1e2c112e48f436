/*
 * Checks suggest_values, which lists the values a cell could take without repeating a digit and
 * reports the value a stored solution holds there. A table of hand-made grids covers the edge
 * cases, and a second test checks every listing against grid_has_conflict on real puzzles.
 */
#include "app/window/suggestion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "tests/support/data_sets.h"

namespace app::window {
namespace {

// Reads a grid from text; in the cases below each character is one cell in row order, and '.'
// leaves it empty.
engine::CellGrid grid_of(std::string_view text) {
    return test_support::parse_grid(text);
}

TEST(Suggestion, AlternativesAreConflictFreeValuesOrTheStoredSolutions) {
    const engine::CellGrid none{};
    // Row 1 holds 1-8: only 9 fits cell 9 ...
    const engine::CellGrid row = grid_of(
        "12345678.........................................................................");
    // ... and with a 9 in its column nothing fits.
    const engine::CellGrid blocked = grid_of(
        "12345678.........9...............................................................");
    engine::CellGrid wrong_solution{};
    wrong_solution[8] = 4;  // a stored value counts even where it repeats a digit
    // Each case gives the grid and stored solution passed in, the cell index, the expected
    // alternatives in ascending order and the expected stored value.
    const struct {
        const char* name;
        engine::CellGrid grid, solution;
        int cell;
        std::vector<int> alternatives;
        int stored;
    } cases[] = {
        {"empty board: every value", none, none, 40, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {"the one value left", row, none, 8, {9}, 0},
        {"no value at all", blocked, none, 8, {}, 0},
        {"the stored solution's value", blocked, wrong_solution, 8, {4}, 4},
        {"a filled cell is tried as if empty", row, none, 0, {1, 9}, 0},
        {"no such cell", none, none, 81, {}, 0},
    };
    // Cell 0 of row already holds 1, yet its alternatives are {1, 9}: its own value is left out of
    // the check, so only the 2 to 8 elsewhere in the row rule values out. Cell 81 lies past the
    // last index, 80, and gives no alternatives and 0.
    for (const auto& c : cases) {
        const Suggestion s = suggest_values(c.grid, c.solution, c.cell);
        EXPECT_EQ(s.alternatives, c.alternatives) << c.name;
        EXPECT_EQ(s.solution, c.stored) << c.name;
    }
}

// Over real puzzles: every alternative of an empty cell leaves the grid
// without a repeated digit, every other value repeats one, and the stored
// solution's value is always among them.
TEST(Suggestion, EveryAlternativeIsConflictFreeOnRealPuzzles) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(puzzles, "top95.txt", 20);
    for (const test_support::DataPuzzle& data : puzzles) {
        const engine::CellGrid& puzzle = data.puzzle;
        for (int cell = 0; cell < engine::kCellCount; ++cell) {
            if (puzzle[static_cast<std::size_t>(cell)] != 0) continue;
            // s is taken without a stored solution, because a stored value is listed even where it
            // repeats a digit and would spoil the conflict comparison below.
            const Suggestion s = suggest_values(puzzle, {}, cell);
            const Suggestion with_solution = suggest_values(puzzle, data.solution, cell);
            const int stored = data.solution[static_cast<std::size_t>(cell)];
            // A zero in the solution means there is no stored value to look for.
            if (stored != 0) {
                EXPECT_NE(std::find(with_solution.alternatives.begin(),
                                    with_solution.alternatives.end(), stored),
                          with_solution.alternatives.end());
            }
            // Both directions are checked for each of the nine values: a listed value leaves no
            // conflict once placed, and an unlisted one makes a conflict.
            for (int d = 1; d <= 9; ++d) {
                engine::CellGrid trial = puzzle;
                trial[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(d);
                const bool listed = std::find(s.alternatives.begin(), s.alternatives.end(), d) !=
                                    s.alternatives.end();
                EXPECT_EQ(listed, !engine::grid_has_conflict(trial)) << cell << " " << d;
            }
        }
    }
}

}  // namespace
}  // namespace app::window
