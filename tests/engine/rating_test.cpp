/*
 * Tests the rating entry points. difficulty_of turns the counters of a solve into a level from 1
 * to 8 through an ordered table. level_verdict compares counters with a requested level, and at
 * level 9 with optional minimum and maximum counter records. rate_puzzle runs a solve, fills
 * SolveStats with the solution count and the rating, and returns 1 in every case shown.
 * check_ratings ties these together on real puzzle collections, so a change to the table or to the
 * solver shows up in both.
 */
#include "engine/rating.h"

#include <gtest/gtest.h>

#include "engine/solution_count.h"
#include "tests/support/data_sets.h"

namespace {

using engine::CandidateGrid;
using engine::CellGrid;
using engine::SolveStats;
using test_support::parse_grid;

// A complete, valid grid; the rate_puzzle tests build puzzles from it by emptying cells.
const CellGrid kSolved =
    parse_grid("417369825632158947958724316825437169791586432346912758289643571573291684164875293");

// name becomes the gtest parameter name through the lambda given to INSTANTIATE_TEST_SUITE_P, so
// it must be unique and usable as an identifier.
struct StatsCase {
    const char* name;
    SolveStats stats;
    int expected;
};

class DifficultyOf : public testing::TestWithParam<StatsCase> {};

// Only the level matters, not which line of the table matched; the case names describe the line
// each one is meant to hit.
TEST_P(DifficultyOf, FirstMatchingLineFromTheTopWins) {
    EXPECT_EQ(engine::difficulty_of(GetParam().stats), GetParam().expected);
}

// The cases pin down the table's thresholds. Four hidden pairs rate 2 and five rate 3. One locked
// candidate rates 3 and three rate 4. A single guess rates 7 and five rate 8. Two guesses rate 8
// only with colors, multicolors or both x_wing and swordfish; with one fish they rate 7. The
// "ignored_counters" case shows that naked and hidden singles, quads and xy_wing never raise the
// level above 1.
INSTANTIATE_TEST_SUITE_P(
    Table, DifficultyOf,
    testing::Values(
        StatsCase{"nothing", {}, 1},
        StatsCase{"ignored_counters",
                  {.naked_single = 40,
                   .hidden_single = 20,
                   .naked_quads = 3,
                   .hidden_quads = 2,
                   .xy_wing = 4},
                  1},
        StatsCase{"naked_pair", {.naked_pairs = 1}, 2},
        StatsCase{"four_hidden_pairs", {.hidden_pairs = 4}, 2},
        StatsCase{"five_hidden_pairs", {.hidden_pairs = 5}, 3},
        StatsCase{"locked_candidates", {.locked_candidates = 1}, 3},
        StatsCase{"three_locked_candidates", {.locked_candidates = 3}, 4},
        StatsCase{"naked_triple", {.naked_triples = 1}, 4},
        StatsCase{"hidden_triple", {.hidden_triples = 1}, 4}, StatsCase{"x_wing", {.x_wing = 1}, 4},
        StatsCase{"swordfish", {.swordfish = 1}, 4}, StatsCase{"jellyfish", {.jellyfish = 1}, 5},
        StatsCase{"colors", {.colors = 1}, 5},
        StatsCase{"multicolors", {.colors = 4, .multicolors = 1}, 6},
        StatsCase{"one_guess", {.multicolors = 1, .guesses = 1}, 7},
        StatsCase{"four_guesses", {.x_wing = 1, .guesses = 4}, 7},
        StatsCase{"five_guesses", {.guesses = 5}, 8},
        StatsCase{"two_guesses_and_colors", {.colors = 1, .guesses = 2}, 8},
        StatsCase{"two_guesses_and_multicolors", {.multicolors = 1, .guesses = 2}, 8},
        StatsCase{"two_guesses_and_both_fish", {.x_wing = 1, .swordfish = 1, .guesses = 2}, 8},
        StatsCase{"two_guesses_and_one_fish", {.x_wing = 1, .guesses = 2}, 7}),
    [](const auto& p) { return p.param.name; });

// level is the level asked for, and expected is the verdict: 0 where the counters fit that level,
// 1 where the case names call them too hard, and -1 where they fall short.
struct VerdictCase {
    const char* name;
    int level;
    SolveStats stats;
    int expected;
};

class LevelVerdict : public testing::TestWithParam<VerdictCase> {};

// Level 4 with nine guesses and level 9 without records both give -1, so the verdict is not a
// plain comparison of difficulty_of with level.
TEST_P(LevelVerdict, MatchesTheLevelTable) {
    EXPECT_EQ(engine::level_verdict(GetParam().stats, GetParam().level), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelVerdict,
    testing::Values(
        VerdictCase{"l1_seven_hidden_singles", 1, {.hidden_single = 7}, 0},
        VerdictCase{"l1_six_hidden_singles", 1, {.hidden_single = 6}, -1},
        VerdictCase{"l1_pair_is_too_hard", 1, {.hidden_single = 9, .naked_pairs = 1}, 1},
        VerdictCase{"l1_swordfish_is_too_hard", 1, {.swordfish = 1}, 1},
        VerdictCase{"l1_triple_is_not_looked_at", 1, {.hidden_single = 7, .naked_triples = 1}, 0},
        VerdictCase{"l2_pair", 2, {.hidden_pairs = 1}, 0},
        VerdictCase{"l2_five_hidden_pairs", 2, {.hidden_pairs = 5}, 1},
        VerdictCase{"l2_locked", 2, {.naked_pairs = 1, .locked_candidates = 1}, 1},
        VerdictCase{"l2_singles_only", 2, {.hidden_single = 30}, -1},
        VerdictCase{"l3_locked", 3, {.locked_candidates = 2}, 0},
        VerdictCase{"l3_three_locked", 3, {.locked_candidates = 3}, 1},
        VerdictCase{"l3_x_wing", 3, {.x_wing = 1}, 1},
        VerdictCase{"l3_pairs_only", 3, {.hidden_pairs = 4}, -1},
        VerdictCase{"l4_x_wing", 4, {.x_wing = 1}, 0},
        VerdictCase{"l4_never_too_hard", 4, {.guesses = 9}, -1},
        VerdictCase{"l5_colors", 5, {.colors = 1}, 0},
        VerdictCase{"l5_swordfish", 5, {.swordfish = 3}, -1},
        VerdictCase{"l6_multicolors", 6, {.multicolors = 1}, 0},
        VerdictCase{"l7_guess", 7, {.guesses = 1}, 0},
        VerdictCase{"l8_five_guesses", 8, {.guesses = 5}, 0},
        VerdictCase{"l8_one_guess", 8, {.guesses = 1}, -1},
        VerdictCase{"l9_without_records", 9, {.guesses = 9, .solutions = 1}, -1}),
    [](const auto& p) { return p.param.name; });

// minimum is all zeros except its last counter, which is 1, and maximum is all threes. one_guess
// lies within both records and gives 0. no_guess has no guess, falls below the minimum and gives
// -1. many_singles has four naked singles, one above the maximum, and gives 1. With a null maximum
// only the minimum is checked, so the same stats give 0.
TEST(LevelVerdict, LevelNineComparesTheGivenRecords) {
    // minimum{} is zero-initialized here, and maximum is set on the next line.
    engine::CounterRecord minimum{}, maximum;
    maximum.fill(3);
    minimum[engine::kCounterCount - 1] = 1;  // at least one guess
    const SolveStats one_guess{.naked_single = 3, .guesses = 1};
    const SolveStats no_guess{.naked_single = 3};
    const SolveStats many_singles{.naked_single = 4, .guesses = 1};
    EXPECT_EQ(engine::level_verdict(one_guess, 9, &minimum, &maximum), 0);
    EXPECT_EQ(engine::level_verdict(no_guess, 9, &minimum, &maximum), -1);
    EXPECT_EQ(engine::level_verdict(many_singles, 9, &minimum, &maximum), 1);
    EXPECT_EQ(engine::level_verdict(many_singles, 9, &minimum, nullptr), 0);
}

// A grid with no empty cells still counts as one solution and rates 1, with every counter left at
// zero.
TEST(RatePuzzle, FullValidGridRatesOneWithNoCounters) {
    SolveStats stats{};
    EXPECT_EQ(engine::rate_puzzle(kSolved, nullptr, 101, stats), 1);
    EXPECT_EQ(stats.solutions, 1);
    EXPECT_EQ(stats.rating, 1);
    EXPECT_EQ(engine::counters_of(stats), engine::CounterRecord{});
}

// With two solutions found at limit 2, rating stays 0 even though the call returns 1. A rating is
// only given when the puzzle has exactly one solution.
TEST(RatePuzzle, EmptyGridWithLimitTwoFindsTwoAndRatesNothing) {
    SolveStats stats{};
    EXPECT_EQ(engine::rate_puzzle(CellGrid{}, nullptr, 2, stats), 1);
    EXPECT_EQ(stats.solutions, 2);
    EXPECT_EQ(stats.rating, 0);
}

// rate_puzzle accepts both numeric digits and characters '0' to '9'. It must work on copies:
// neither the grid nor the caller's candidate masks may change, including bits outside the nine
// digit bits.
TEST(RatePuzzle, LeavesTheCallersArraysUnchanged) {
    CellGrid puzzle = kSolved;
    // Cells 0, 4, …, 80 are emptied, 21 cells in all.
    for (int k = 0; k < 81; k += 4) puzzle[k] = 0;  // unique
    CellGrid text;
    for (int k = 0; k < 81; ++k) text[k] = static_cast<std::uint8_t>('0' + puzzle[k]);
    CandidateGrid own;
    own.fill(engine::kAllOnes);
    own[5] = 0xFFFF0000u | engine::kDigitBits;  // bits beyond the digits must survive too
    for (const CellGrid& grid : {puzzle, text}) {
        const CellGrid grid_before = grid;
        const CandidateGrid own_before = own;
        SolveStats stats{};
        engine::rate_puzzle(grid, &own, 101, stats);
        EXPECT_EQ(stats.solutions, 1);
        EXPECT_EQ(grid, grid_before);
        EXPECT_EQ(own, own_before);
    }
}

// The optional candidate grid narrows what each cell may hold. Cell 32 is a multiple of 4, so it
// is empty in the puzzle. Striking its solution digit from own leaves no completion, and the
// rating drops to 0.
TEST(RatePuzzle, StruckOutSolutionDigitLeavesNoSolution) {
    CellGrid puzzle = kSolved;
    for (int k = 0; k < 81; k += 4) puzzle[k] = 0;
    CandidateGrid own;
    own.fill(engine::kAllOnes);
    SolveStats stats{};
    EXPECT_EQ(engine::rate_puzzle(puzzle, &own, 101, stats), 1);
    EXPECT_EQ(stats.solutions, 1);

    own[32] &= ~engine::digit_bit(kSolved[32]);
    EXPECT_EQ(engine::rate_puzzle(puzzle, &own, 101, stats), 1);
    EXPECT_EQ(stats.solutions, 0);
    EXPECT_EQ(stats.rating, 0);
}

// Over real collections: the rating is difficulty_of the counters; a solve
// with singles alone rates 1 and one with a single decisive guess 7; every
// empty cell was filled by a single or a guess; counts agree with
// count_solutions.
void check_ratings(const std::vector<test_support::DataPuzzle>& sample) {
    // Counts are capped at the limit of 101, so a data entry with more solutions is compared as
    // 101.
    for (const auto& entry : sample) {
        SolveStats stats{};
        const int rating = engine::rate_puzzle(entry.puzzle, nullptr, 101, stats);
        ASSERT_EQ(stats.solutions, std::min(entry.count, 101));
        // A puzzle without a unique solution still returns 1, and its counters are not checked.
        if (stats.solutions != 1) {
            EXPECT_EQ(rating, 1);
            continue;
        }
        EXPECT_EQ(rating, engine::difficulty_of(stats));
        EXPECT_EQ(rating, stats.rating);
        const engine::CounterRecord counters = engine::counters_of(stats);
        // Skips the first two counters; if all the others are zero, the solve needs a rating of 1.
        const bool singles_only = std::all_of(counters.begin() + 2, counters.end(),
                                              [](int counter) { return counter == 0; });
        if (singles_only) {
            EXPECT_EQ(rating, 1);
        }
        if (stats.guesses == 1) {
            EXPECT_EQ(rating, 7);
        }
        int empty = 0;
        for (const auto value : entry.puzzle) empty += value == 0;
        // Each empty cell must be filled by exactly one naked single, hidden single or guess. A
        // technique that places digits some other way would break this sum.
        EXPECT_EQ(stats.naked_single + stats.hidden_single + stats.guesses, empty);
    }
}

TEST(RatePuzzleOnDataSets, SeventeenClue) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "17-clue.txt", 2000);
    check_ratings(sample);
}
TEST(RatePuzzleOnDataSets, HumanTechniqueDifficulty) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "exchange-diabolical.txt", 1000);
    check_ratings(sample);
}
TEST(RatePuzzleOnDataSets, HardestPuzzles) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "forum-hardest-1106.txt", 150);
    check_ratings(sample);
}
// This collection contains puzzles with more than one solution, so it exercises the branch at the
// top of check_ratings.
TEST(RatePuzzleOnDataSets, ManySolutions) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "serg-benchmark.txt", 200);
    check_ratings(sample);
}

}  // namespace
