// The solvers against a plain reading of their definition: the masks
// recomputed before every step, every technique called, no branch left early.
// Whatever shortcuts the solvers take, counts, grids and every counter must
// come out the same.
#include "engine/solver.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/colouring.h"
#include "engine/locked_candidates.h"
#include "engine/rating.h"
#include "engine/singles.h"
#include "engine/solution_count.h"
#include "engine/subsets.h"
#include "engine/xy_wing.h"
#include "tests/support/data_sets.h"

namespace {

using engine::CandidateGrid;
using engine::CellGrid;
using engine::SolveStats;

// Reference solver that takes no shortcuts. search_unique or search_count recurses through guess,
// which copies the grid and masks for each branch and calls search again, so one stats object
// gathers counters from the whole tree.
class PlainSolver {
  public:
    // In count mode the ladder ignores both level and singles_then_guess, because allowed() and
    // the singles check test count_ first.
    PlainSolver(int level, bool singles_then_guess, bool count, int limit)
        : level_(level), singles_only_(singles_then_guess), count_(count), limit_(limit) {}

    // solutions is a running total across recursive calls, not a per-call count.
    SolveStats stats{};

    int search(CellGrid& grid, CandidateGrid& masks) {
        return count_ ? search_count(grid, masks) : search_unique(grid, masks);
    }

  private:
    // Counting runs every rung. Otherwise a rung runs only when the level reaches its minimum:
    // level 6 admits the rungs gated at 5 and 6 but not the quads, which need 7.
    bool allowed(int minimum_level) const { return count_ || level_ >= minimum_level; }

    // Applies the first rung that fires and bumps that rung's counter; the counter's new value,
    // never zero, is returned as true. Rungs with no allowed() gate run at every level.
    bool ladder_step(CellGrid& grid, CandidateGrid& masks) {
        auto& table = work_.area.unit_table;
        auto& counts = work_.counts;
        auto& s = stats;
        if (engine::place_naked_single(grid, masks) > 0) return ++s.naked_single;
        if (engine::find_hidden_single(grid, masks, table, true, nullptr) > 0)
            return ++s.hidden_single;
        // Outside counting, singles_then_guess ends the ladder after the singles, and
        // search_unique guesses instead.
        if (!count_ && singles_only_) return false;
        // The counts stay true to masks, because any rung that changes masks returns at once.
        engine::count_candidates(masks, counts);
        if (engine::apply_naked_pairs(masks, counts) > 0) return ++s.naked_pairs;
        // The hidden subsets read the unit table the hidden-single search just filled from these
        // masks, and they are reached only when that search found nothing.
        if (engine::find_hidden_pairs(masks, table, &masks, nullptr) > 0) return ++s.hidden_pairs;
        if (engine::find_locked_candidates(masks, nullptr, &masks) > 0)
            return ++s.locked_candidates;
        if (allowed(5) && engine::find_naked_triples(masks, nullptr, counts, &masks) > 0)
            return ++s.naked_triples;
        // X-Wing runs at every level and always before Swordfish and Jellyfish, which read the
        // same fish table on masks that have not changed since.
        if (engine::find_x_wing(masks, work_.fish_marks, &masks, work_.fish) > 0) return ++s.x_wing;
        if (allowed(5) && engine::find_hidden_triples(masks, table, &masks, nullptr) > 0)
            return ++s.hidden_triples;
        if (engine::find_swordfish(masks, work_.fish_marks, &masks, work_.fish) > 0)
            return ++s.swordfish;
        if (allowed(7) && engine::find_naked_quads(masks, nullptr, counts, &masks) > 0)
            return ++s.naked_quads;
        if (allowed(5) && engine::find_jellyfish(masks, work_.fish_marks, &masks, work_.fish) > 0)
            return ++s.jellyfish;
        if (allowed(7) && engine::find_hidden_quads(masks, table, &masks, nullptr) > 0)
            return ++s.hidden_quads;
        if (allowed(5) && engine::find_xy_wing(masks, nullptr, counts, &masks) > 0)
            return ++s.xy_wing;
        auto& colour = work_.area.colour;
        if (allowed(5) && engine::find_colors(masks, colour, &masks, nullptr) > 0)
            return ++s.colors;
        // Level 6 implies level 5, so Colors has always just built the chains on these masks;
        // Multicolors is skipped when fewer than two chains exist.
        if (allowed(6) && colour.most_chains >= 2 &&
            engine::find_multicolors(colour, &masks, nullptr) > 0)
            return ++s.multicolors;
        return false;
    }

    int search_unique(CellGrid& grid, CandidateGrid& masks) {
        CandidateGrid computed;
        // A zero result ends this branch, and it counts as a solution only if grid_solved accepts
        // the grid.
        if (engine::compute_candidates(grid, computed) == 0) {
            if (engine::grid_solved(grid)) ++stats.solutions;
            return stats.solutions;
        }
        engine::restrict_candidates(grid, computed, masks, masks);
        while (ladder_step(grid, masks)) {
        }
        // Singles-then-guess and levels 7 and up fall back to guessing; lower levels never guess.
        if (singles_only_ || level_ >= 7) return guess(grid, masks);
        // An unfinished grid reports 2, the same as a second solution, so callers treat the puzzle
        // as not unique.
        if (!engine::grid_solved(grid)) return 2;
        return ++stats.solutions;
    }

    // Counting recomputes candidates before every ladder step, so the masks never drift from the
    // grid. The loop allows at most 500 steps per branch.
    int search_count(CellGrid& grid, CandidateGrid& masks) {
        for (int step = 0; step < 500; ++step) {
            CandidateGrid computed;
            if (engine::compute_candidates(grid, computed) == 0) {
                if (engine::grid_solved(grid)) ++stats.solutions;
                return stats.solutions;
            }
            engine::restrict_candidates(grid, computed, masks, masks);
            if (!ladder_step(grid, masks)) return guess(grid, masks);
        }
        return stats.solutions;
    }

    int guess(CellGrid& grid, const CandidateGrid& masks) {
        int cell = -1;
        for (int k = 0, fewest = 10; k < 81; ++k) {
            const int n = engine::popcount9(masks[k]);
            if (grid[k] != 0 || n >= fewest) continue;
            cell = k;
            // The first cell with at most two candidates is final, because fewest drops to 0 and
            // no later cell can replace it. For example, counts 5, 3, 2, 2 pick the first 2.
            fewest = n <= 2 ? 0 : n;
        }
        if (cell < 0) {
            if (engine::grid_solved(grid)) ++stats.solutions;
            return stats.solutions;
        }
        // Dead branches roll the counters back to this snapshot; their solution count is unchanged
        // anyway.
        SolveStats saved = stats;
        CellGrid kept{};
        int successes = 0;
        for (std::uint8_t d = 1; d <= 9; ++d) {
            if ((masks[cell] & engine::digit_bit(d)) == 0) continue;
            CandidateGrid child_masks = masks;
            CellGrid child = grid;
            child[cell] = d;
            const int total = search(child, child_masks);
            // total is the running count for the whole tree, so unique mode stops at a second
            // solution found anywhere.
            if (!count_ && total > 1) return 2;
            if (count_ && total >= limit_) return stats.solutions;
            if (stats.solutions == saved.solutions) {
                const int solutions = stats.solutions;
                stats = saved;
                stats.solutions = solutions;
            } else if (successes++ == 0) {
                saved = stats;
                kept = child;
            } else {
                // Later successes reach the snapshot only through their solution count.
                saved.solutions = stats.solutions;
            }
        }
        // The guess is forced only when exactly one branch succeeds. For example, with candidates
        // {3,7}, where 3 dies and 7 solves, the 7 grid is copied back and one guess is counted.
        if (successes == 1) {
            grid = kept;
            ++stats.guesses;
        }
        return stats.solutions;
    }

    int level_;
    bool singles_only_;
    bool count_;
    int limit_;
    // Scratch for the rungs, shared by every recursive call on this object.
    engine::SolverWork work_{};
};

CandidateGrid all_ones() {
    CandidateGrid masks;
    masks.fill(engine::kAllOnes);
    return masks;
}

void expect_same(const SolveStats& actual, const SolveStats& expected) {
    EXPECT_EQ(engine::counters_of(actual), engine::counters_of(expected));
    EXPECT_EQ(actual.solutions, expected.solutions);
}

void compare_entries(const std::vector<test_support::DataPuzzle>& sample) {
    for (const auto& entry : sample) {
        SCOPED_TRACE(testing::Message() << "puzzle " << &entry - sample.data());
        // The ladder counter: singles and guessing first, the whole ladder when not unique.
        PlainSolver first(9, true, false, 2);
        CellGrid plain_solution = entry.puzzle;
        CandidateGrid masks = all_ones();
        SolveStats expected;
        // More than one solution repeats the search from scratch in counting mode, stopping at
        // 101, as the engine does below.
        if (first.search(plain_solution, masks) > 1) {
            PlainSolver second(9, true, true, 101);
            plain_solution = entry.puzzle;
            masks = all_ones();
            second.search(plain_solution, masks);
            expected = second.stats;
        } else {
            expected = first.stats;
        }
        CellGrid solution = entry.puzzle;
        SolveStats stats{};
        {
            const auto work = std::make_unique<engine::SolverWork>();
            engine::JobContext job;
            job.technique_level = 9;
            job.singles_then_guess = true;
            masks = all_ones();
            if (engine::search_unique(solution, 0, masks, stats, *work, job) > 1) {
                stats = SolveStats{};
                solution = entry.puzzle;
                masks = all_ones();
                engine::search_count(solution, 0, 101, masks, stats, *work, job);
            }
        }
        expect_same(stats, expected);
        if (stats.solutions == 1) {
            EXPECT_EQ(solution, plain_solution);
        }
        // count_solutions counts with its own search: the same count and solution.
        CellGrid puzzle = entry.puzzle, counted_solution;
        SolveStats counted{.solutions = 101};
        EXPECT_EQ(engine::count_solutions(puzzle, counted_solution, counted, nullptr, nullptr, 0),
                  stats.solutions);
        if (stats.solutions == 1) {
            EXPECT_EQ(counted_solution, plain_solution);
        }

        // Counting mode runs every rung whatever the level, so level 0 does not narrow the ladder
        // here.
        PlainSolver rating(0, false, true, 101);
        CellGrid grid = entry.puzzle;
        masks = all_ones();
        rating.search(grid, masks);
        engine::rate_puzzle(entry.puzzle, nullptr, 101, stats);
        expect_same(stats, rating.stats);
    }
}

TEST(SolversAgreeWithPlainReading, SeventeenClue) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "17-clue.txt", 300);
    compare_entries(sample);
}
TEST(SolversAgreeWithPlainReading, HardestPuzzles) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "forum-hardest-1905.txt", 40);
    compare_entries(sample);
}
TEST(SolversAgreeWithPlainReading, HumanTechniqueDifficulty) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "exchange-diabolical.txt", 200);
    compare_entries(sample);
}
TEST(SolversAgreeWithPlainReading, ManySolutions) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "serg-benchmark.txt", 60);
    compare_entries(sample);
}

// search_unique at each technique level, as the generator calls it.
TEST(SolversAgreeWithPlainReading, SearchUniqueAtEveryLevel) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "exchange-diabolical.txt", 60);
    REDIZI_LOAD_DATA_SET_OR_SKIP(hard, "top95.txt", 30);
    // One SolverWork is reused across every puzzle and level, so leftover scratch must not change
    // any result.
    engine::SolverWork work{};
    for (const auto* set : {&sample, &hard})
        for (const auto& entry : *set)
            for (int level = 1; level <= 9; ++level) {
                // Below level 7 this solver never guesses, so a puzzle the ladder cannot finish
                // returns 2.
                PlainSolver plain(level, false, false, 2);
                CellGrid expected_grid = entry.puzzle;
                CandidateGrid masks = all_ones();
                const int expected = plain.search(expected_grid, masks);

                engine::JobContext job;
                job.technique_level = level;
                CellGrid grid = entry.puzzle;
                masks = all_ones();
                SolveStats stats{};
                EXPECT_EQ(engine::search_unique(grid, 0, masks, stats, work, job), expected);
                expect_same(stats, plain.stats);
                EXPECT_EQ(grid, expected_grid);
            }
}

}  // namespace
