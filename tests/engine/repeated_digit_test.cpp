// A puzzle that repeats a digit has no solution, and both entries say so at
// once instead of searching every completion of its empty cells.
#include <gtest/gtest.h>

#include <string>

#include "engine/rating.h"
#include "engine/solution_count.h"
#include "engine/solver.h"
#include "tests/support/data_sets.h"

namespace {

using engine::CellGrid;
using engine::SolveStats;

// Source of every digit placed by grid_with_repeat.
const CellGrid kSolved = test_support::parse_grid(
    "417369825632158947958724316825437169791586432346912758289643571573291684164875293");

// name is the parameter name shown by PrintTo and used by the suite. givens counts every filled
// cell, including cell 0 and twin.
struct RepeatCase {
    std::string name;
    int twin;  // gets the digit of cell 0, which shares only this unit with it
    int givens;
};

// Cell 0 and `twin` hold the same digit; the other givens come from a valid
// solution, spread over the grid.
CellGrid grid_with_repeat(const RepeatCase& c) {
    // Stepping k = 37·i mod 81 visits each of cells 1 to 80 once as i runs from 1 to 80, because
    // 37 and 81 share no factor. Any givens up to 80 therefore ends the loop; i = 1, 2, 3 give
    // cells 37, 74, 30. Skipping twin keeps the repeated digit. Every other given comes from
    // kSolved, so the repeat is the only conflict.
    CellGrid grid{};
    grid[0] = kSolved[0];
    grid[c.twin] = kSolved[0];
    for (int i = 1, placed = 2; placed < c.givens; ++i) {
        const int k = (i * 37) % 81;
        if (grid[k] != 0 || k == c.twin) continue;
        grid[k] = kSolved[k];
        ++placed;
    }
    return grid;
}

// gtest uses this to print a case as its name alone in failure messages.
void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << c.name;
}

// An empty cell becomes the character '0'.
CellGrid character_form(const CellGrid& grid) {
    CellGrid text;
    for (int k = 0; k < 81; ++k) text[k] = static_cast<std::uint8_t>('0' + grid[k]);
    return text;
}

// Cell 8 lies only in row 0 with cell 0, cell 72 only in column 0, and cell 20 only in box 0. The
// loops give nine cases, such as "box_17".
std::vector<RepeatCase> repeat_cases() {
    std::vector<RepeatCase> cases;
    for (const auto& [unit, twin] : {std::pair{"row", 8}, {"column", 72}, {"box", 20}})
        for (const int givens : {2, 17, 40})
            cases.push_back({std::string(unit) + "_" + std::to_string(givens), twin, givens});
    return cases;
}

class RepeatedDigit : public testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedDigit, CountSolutionsAnswersNoSolutionInBothForms) {
    const CellGrid puzzle = grid_with_repeat(GetParam());
    ASSERT_TRUE(engine::grid_has_conflict(puzzle));
    for (CellGrid grid : {puzzle, character_form(puzzle)}) {
        CellGrid solution;
        // On input, stats.solutions carries the search limit.
        SolveStats stats{.solutions = 101};
        EXPECT_EQ(engine::count_solutions(grid, solution, stats, nullptr, nullptr, 0), 0);
        EXPECT_EQ(stats.solutions, 0);
        // The character form is converted in place, so afterwards it equals the numeric puzzle.
        EXPECT_EQ(grid, puzzle);
    }
}

TEST_P(RepeatedDigit, RatePuzzleAnswersOneWithNoSolutionAndNoCounters) {
    const CellGrid puzzle = grid_with_repeat(GetParam());
    for (const CellGrid& grid : {puzzle, character_form(puzzle)}) {
        SolveStats stats{};
        // A nonzero rating going in checks that rate_puzzle resets it to 0.
        stats.rating = 5;
        EXPECT_EQ(engine::rate_puzzle(grid, nullptr, 101, stats), 1);
        EXPECT_EQ(stats.solutions, 0);
        EXPECT_EQ(stats.rating, 0);
        EXPECT_EQ(engine::counters_of(stats), engine::CounterRecord{});
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RepeatedDigit, testing::ValuesIn(repeat_cases()),
                         [](const auto& p) { return p.param.name; });

// Where the full search finishes, it reaches the same answer.
TEST(RepeatedDigit, DenseGridsGetTheAnswerTheFullSearchGives) {
    for (const RepeatCase& c : repeat_cases()) {
        if (c.givens < 40) continue;
        const CellGrid puzzle = grid_with_repeat(c);
        engine::SolverWork work{};
        engine::JobContext job;
        job.technique_level = 9;
        job.singles_then_guess = true;
        for (const bool unique : {true, false}) {
            CellGrid grid = puzzle;
            engine::CandidateGrid masks;
            masks.fill(engine::kAllOnes);
            SolveStats stats{};
            const int found = unique ? engine::search_unique(grid, 0, masks, stats, work, job)
                                     : engine::search_count(grid, 0, 101, masks, stats, work, job);
            EXPECT_EQ(found, 0) << c.name;
        }
    }
}

// A cell value of 10 gives zero solutions in both entry points, and rate_puzzle still returns 1.
TEST(RepeatedDigit, ValueAboveNineIsNoPuzzle) {
    CellGrid puzzle = kSolved;
    puzzle[40] = 10;
    CellGrid solution;
    SolveStats stats{.solutions = 101};
    EXPECT_EQ(engine::count_solutions(puzzle, solution, stats, nullptr, nullptr, 0), 0);
    EXPECT_EQ(engine::rate_puzzle(puzzle, nullptr, 101, stats), 1);
    EXPECT_EQ(stats.solutions, 0);
}

}  // namespace
