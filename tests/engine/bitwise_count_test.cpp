#include "engine/bitwise_count.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/rating.h"
#include "engine/solution_count.h"
#include "engine/unavoidable_sets.h"
#include "tests/support/case_sample.h"
#include "tests/support/data_sets.h"

namespace {

using engine::CellGrid;
using test_support::parse_grid;

const CellGrid kSolved =
    parse_grid("417369825632158947958724316825437169791586432346912758289643571573291684164875293");

int solutions_of(CellGrid puzzle) {
    CellGrid solution;
    engine::SolveStats stats{.solutions = 2};
    return engine::count_solutions(puzzle, solution, stats, nullptr, nullptr, 0);
}

CellGrid without(CellGrid grid, std::initializer_list<int> cells) {
    for (const int k : cells) grid[k] = 0;
    return grid;
}

// Near the full grid the givens settle the cell without a search; a deadly
// rectangle (two rows of a band, two columns of different boxes, corners
// a b / b a) is the smallest grid whose cell may differ.
struct HandCase {
    const char* name;
    CellGrid puzzle;
    int cell;
    bool expected;  // the cell may differ
    bool forced;    // the givens alone settle it
};

TEST(HasSolutionWithout, HandPickedGrids) {
    // Cells 1, 3, 10 and 12 hold 1 3 / 3 1.
    const HandCase cases[] = {
        {"one cell emptied", without(kSolved, {40}), 40, false, true},
        // Its column and box still hold the digit's other places.
        {"its whole row emptied", without(kSolved, {36, 37, 38, 39, 40, 41, 42, 43, 44}), 40, false,
         true},
        {"its whole box emptied", without(kSolved, {30, 31, 32, 39, 40, 41, 48, 49, 50}), 40, false,
         true},
        {"a deadly rectangle emptied", without(kSolved, {1, 3, 10, 12}), 1, true, false},
        // The corner left keeps the digit out of the row's other empty cell.
        {"a deadly rectangle but one corner", without(kSolved, {1, 3, 10}), 1, false, true},
        {"a deadly rectangle but the opposite corner", without(kSolved, {1, 3, 10, 12}), 12, true,
         false},
    };
    for (const HandCase& c : cases) {
        ASSERT_EQ(c.puzzle[c.cell], 0) << c.name;
        EXPECT_EQ(engine::has_solution_without(c.puzzle, c.cell, kSolved[c.cell]), c.expected)
            << c.name;
        EXPECT_EQ(solutions_of(c.puzzle) > 1, c.expected) << c.name;
        EXPECT_EQ(engine::forced_by_givens(c.puzzle, c.cell, kSolved[c.cell]), c.forced) << c.name;
    }
}

CellGrid givens(std::initializer_list<std::pair<int, std::uint8_t>> cells) {
    CellGrid grid{};
    for (const auto& [cell, value] : cells) grid[cell] = value;
    return grid;
}

// The givens contradict when a digit repeats in a unit: no solution, without a
// search. Each pair of 5s shares one unit only.
TEST(CountByBits, RepeatedDigitsAndValuesAboveNineGiveNoSolution) {
    const struct {
        const char* name;
        CellGrid puzzle;
        int expected;
    } cases[] = {
        {"no repeat (many solutions)", givens({{0, 5}, {13, 5}}), 2},
        {"twice in a row", givens({{27, 5}, {35, 5}}), 0},
        {"twice in a column across bands", givens({{4, 5}, {76, 5}}), 0},
        {"twice in a box", givens({{0, 5}, {10, 5}}), 0},
        {"a value above nine", givens({{40, 10}}), 0},
    };
    for (const auto& c : cases) {
        CellGrid solution;
        EXPECT_EQ(engine::count_by_bits(c.puzzle, 2, solution), c.expected) << c.name;
    }
}

// Over real puzzles with one solution: no empty cell can differ from it, and
// a given taken out lets its cell differ exactly when the count then exceeds
// one; a cell the givens force can never differ.
void check_removals(const std::vector<test_support::DataPuzzle>& sample) {
    for (const auto& entry : sample) {
        if (entry.count != 1) continue;
        for (int k = 0; k < engine::kCellCount; ++k) {
            const int digit = entry.solution[k];
            if (entry.puzzle[k] == 0) {
                ASSERT_FALSE(engine::has_solution_without(entry.puzzle, k, digit));
                continue;
            }
            CellGrid puzzle = entry.puzzle;
            puzzle[k] = 0;
            const bool differs = solutions_of(puzzle) > 1;
            ASSERT_EQ(engine::has_solution_without(puzzle, k, digit), differs) << "cell " << k;
            if (engine::forced_by_givens(puzzle, k, digit)) {
                ASSERT_FALSE(differs) << "cell " << k;
            }
        }
    }
}

TEST(HasSolutionWithoutOnDataSets, Top1465) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "top1465.txt", test_support::cases_run(500));
    check_removals(sample);
}
// Puzzles with more givens, many of which can go.
TEST(HasSolutionWithoutOnDataSets, ExchangeDiabolical) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "exchange-diabolical.txt", test_support::cases_run(1000));
    check_removals(sample);
}

// The generator's removal tests against a count and a rating: over real
// puzzles with one solution, each given emptied alone and with its mirror.
// They find another solution exactly when there is one, and say the singles
// solve the puzzle exactly when its rating uses nothing else.
bool singles_only(const CellGrid& puzzle) {
    engine::SolveStats stats{};
    engine::rate_puzzle(puzzle, nullptr, 2, stats);
    const engine::CounterRecord counters = engine::counters_of(stats);
    for (int i = 2; i < engine::kCounterCount; ++i)
        if (counters[i] != 0) return false;
    return stats.solutions == 1;
}

bool solves(const CellGrid& grid, const CellGrid& puzzle) {
    for (int k = 0; k < engine::kCellCount; ++k)
        if (puzzle[k] != 0 && grid[k] != puzzle[k]) return false;
    return engine::grid_solved(grid);
}

void check_removal_tests(const std::vector<test_support::DataPuzzle>& sample) {
    for (const auto& entry : sample) {
        if (entry.count != 1) continue;
        for (int k = 0; k < engine::kCellCount; ++k)
            for (const int mirror : {k, 80 - k}) {
                if (entry.puzzle[k] == 0 || entry.puzzle[mirror] == 0) continue;
                CellGrid puzzle = entry.puzzle;
                puzzle[k] = puzzle[mirror] = 0;
                const bool differs = solutions_of(puzzle) > 1;
                const bool singles = singles_only(puzzle);
                ASSERT_EQ(engine::solved_by_singles(puzzle), singles)
                    << "cells " << k << ", " << mirror;
                for (const bool try_singles : {false, true}) {
                    CellGrid other{};
                    const engine::RemovalCheck check = engine::check_removal(
                        puzzle, entry.solution, k, mirror, try_singles, other);
                    const engine::RemovalCheck expected = differs ? engine::RemovalCheck::differs
                                                          : try_singles && singles
                                                              ? engine::RemovalCheck::singles
                                                              : engine::RemovalCheck::unique;
                    ASSERT_EQ(check, expected) << "cells " << k << ", " << mirror;
                    if (differs) {
                        ASSERT_TRUE(solves(other, puzzle)) << "cells " << k << ", " << mirror;
                        ASSERT_NE(other, entry.solution) << "cells " << k << ", " << mirror;
                    }
                }
            }
    }
}

TEST(CheckRemovalOnDataSets, Top1465) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "top1465.txt", test_support::cases_run(300));
    check_removal_tests(sample);
}
// Many of these puzzles are solved by singles, with a given or two less too.
TEST(CheckRemovalOnDataSets, ExchangeDiabolical) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "exchange-diabolical.txt", test_support::cases_run(500));
    check_removal_tests(sample);
}

// A deadly rectangle: the grid's cells 1, 3, 10 and 12 hold 1 3 / 3 1, and the
// grid with them swapped is another solution of any puzzle without them.
TEST(UnavoidableSets, AnswerForGivensThatMissASet) {
    CellGrid swapped = kSolved;
    std::swap(swapped[1], swapped[3]);
    std::swap(swapped[10], swapped[12]);
    engine::UnavoidableSets sets;
    engine::CellSet givens;
    givens.set();
    EXPECT_FALSE(sets.missed_by(givens)) << "no set known yet";
    sets.add(kSolved, swapped);
    EXPECT_FALSE(sets.missed_by(givens.reset(1).reset(3).reset(10))) << "one corner left";
    EXPECT_TRUE(sets.missed_by(givens.reset(12))) << "every corner gone";
    EXPECT_TRUE(sets.missed_by(engine::CellSet())) << "no givens at all";
}

}  // namespace
