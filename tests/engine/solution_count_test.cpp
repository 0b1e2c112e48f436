#include "engine/solution_count.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <future>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "engine/rating.h"
#include "engine/solver.h"
#include "tests/support/case_sample.h"
#include "tests/support/data_sets.h"

namespace {

using engine::CellGrid;
using engine::SolveStats;
using test_support::parse_grid;

const CellGrid kSolved =
    parse_grid("417369825632158947958724316825437169791586432346912758289643571573291684164875293");

struct Counted {
    int solutions;
    CellGrid solution;
    SolveStats stats;
};

Counted count(CellGrid puzzle, int limit = 101) {
    Counted result{};
    result.stats.solutions = limit;
    result.solutions =
        engine::count_solutions(puzzle, result.solution, result.stats, nullptr, nullptr, 0);
    return result;
}

int empty_cells(const CellGrid& grid) {
    int empty = 0;
    for (const auto value : grid) empty += value == 0;
    return empty;
}

// Plain backtracking over the empty cell with the fewest candidates,
// counting up to `cap`.
int reference_count(CellGrid& grid, int cap) {
    int cell = -1, fewest = 10;
    std::uint32_t cell_free = 0;
    for (int k = 0; k < 81; ++k) {
        if (grid[k] != 0) continue;
        std::uint32_t free = 0x3FE;
        for (const auto peer : engine::peers[k]) free &= ~(1u << grid[peer]);
        const int n = std::popcount(free);
        if (n < fewest) fewest = n, cell = k, cell_free = free;
    }
    if (cell < 0) return 1;
    int found = 0;
    for (std::uint8_t d = 1; d <= 9 && found < cap; ++d) {
        if ((cell_free >> d & 1) == 0) continue;
        grid[cell] = d;
        found += reference_count(grid, cap - found);
        grid[cell] = 0;
    }
    return found;
}

// Two rows of one band and two columns of different boxes whose corners hold
// a, b / b, a: emptied, the grid has exactly two solutions.
CellGrid two_solution_grid() {
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9 && r2 / 3 == r1 / 3; ++r2)
            for (int c1 = 0; c1 < 9; ++c1)
                for (int c2 = (c1 / 3 + 1) * 3; c2 < 9; ++c2)
                    if (kSolved[9 * r1 + c1] == kSolved[9 * r2 + c2] &&
                        kSolved[9 * r1 + c2] == kSolved[9 * r2 + c1]) {
                        CellGrid grid = kSolved;
                        for (const int k : {9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2})
                            grid[k] = 0;
                        return grid;
                    }
    ADD_FAILURE() << "no rectangle in the solved grid";
    return kSolved;
}

TEST(CountSolutions, FullValidGridIsItsOwnSolutionWithNoCounters) {
    const Counted result = count(kSolved);
    EXPECT_EQ(result.solutions, 1);
    EXPECT_EQ(result.solution, kSolved);
    const SolveStats expected{.solutions = 1};
    EXPECT_EQ(engine::counters_of(result.stats), engine::counters_of(expected));
}

TEST(CountSolutions, EmptyGridStopsAtTheLimit) {
    EXPECT_EQ(count(CellGrid{}).solutions, 101);
    EXPECT_EQ(count(CellGrid{}, 7).solutions, 7);
}

TEST(CountSolutions, LimitBelowTwoStillTellsUniqueFromMany) {
    EXPECT_EQ(count(CellGrid{}, 1).solutions, 2);
    EXPECT_EQ(count(CellGrid{}, 0).solutions, 2);
}

TEST(CountSolutions, ExactlyTwoSolutionsAreCountedByTheSecondPass) {
    CellGrid puzzle = two_solution_grid();
    CellGrid copy = puzzle;
    ASSERT_EQ(reference_count(copy, 10), 2);
    EXPECT_EQ(count(puzzle).solutions, 2);
}

TEST(CountSolutions, CharacterFormIsConvertedInPlace) {
    CellGrid puzzle = kSolved;
    for (int k : {0, 1, 40, 80}) puzzle[k] = 0;
    CellGrid text;
    for (int k = 0; k < 81; ++k) text[k] = static_cast<std::uint8_t>('0' + puzzle[k]);
    CellGrid solution;
    SolveStats stats{.solutions = 101};
    EXPECT_EQ(engine::count_solutions(text, solution, stats, nullptr, nullptr, 0), 1);
    EXPECT_EQ(text, puzzle);
    EXPECT_EQ(solution, kSolved);
}

// Records what the count posts, in order.
class ProgressLog final : public engine::ProgressReceiver {
  public:
    void post(int tag, int value) override { events.push_back({tag, value}); }
    void drop_pending(int tag) override { events.push_back({tag, -1}); }
    std::vector<std::pair<int, int>> events;
};

TEST(CountSolutions, PostsFiveAtTheStartAndDropsPendingValuesAtTheEnd) {
    for (const CellGrid& puzzle : {kSolved, CellGrid{}, parse_grid("11")}) {
        ProgressLog log;
        CellGrid grid = puzzle, solution;
        SolveStats stats{.solutions = 101};
        engine::count_solutions(grid, solution, stats, &log, nullptr, 42);
        const std::vector<std::pair<int, int>> expected = {{42, 5}, {42, -1}};
        EXPECT_EQ(log.events, expected);
    }
}

// Generous: the job checks its flag before each guess (microseconds), but a
// loaded test machine may not schedule the thread for a while.
constexpr auto kStopsWithin = std::chrono::seconds(2);

// Sets the flag once `job` has run for a while and returns how long the job
// took to notice.
template <typename Job>
std::chrono::steady_clock::duration time_to_stop(Job job) {
    std::atomic<bool> cancel = false;
    auto running = std::async(std::launch::async, [&] { job(&cancel); });
    EXPECT_EQ(running.wait_for(std::chrono::milliseconds(150)), std::future_status::timeout)
        << "the job finished before it could be cancelled";
    const auto asked = std::chrono::steady_clock::now();
    cancel = true;
    running.wait();
    return std::chrono::steady_clock::now() - asked;
}

// Counting the completions of a nearly empty grid to an enormous limit runs
// for hours unless stopped.
TEST(Cancel, StopsALongCountWithinAMoment) {
    const auto waited = time_to_stop([](const std::atomic<bool>* cancel) {
        CellGrid puzzle = parse_grid("12"), solution;
        SolveStats stats{.solutions = std::numeric_limits<std::int32_t>::max()};
        engine::count_solutions(puzzle, solution, stats, nullptr, cancel, 0);
    });
    EXPECT_LT(waited, kStopsWithin);
}

TEST(Cancel, StopsALongRatingWithinAMoment) {
    const auto waited = time_to_stop([](const std::atomic<bool>* cancel) {
        SolveStats stats{};
        engine::rate_puzzle(parse_grid("12"), nullptr, std::numeric_limits<std::int32_t>::max(),
                            stats, cancel);
    });
    EXPECT_LT(waited, kStopsWithin);
}

// Without a repeated digit, a puzzle with no solution still ends soon: the
// search leaves a branch as soon as some digit has no place left in a unit.
TEST(CountSolutions, SparsePuzzleWithoutSolutionEndsWithoutCancel) {
    // Digits 1, 2 and 3 of the bottom row can only go into its last two cells.
    const CellGrid puzzle = parse_grid(
        "......1........2.................3....................12.3.......3.12............");
    ASSERT_FALSE(engine::grid_has_conflict(puzzle));
    std::atomic<bool> never = false;
    CellGrid grid = puzzle, solution;
    SolveStats stats{.solutions = 101};
    EXPECT_EQ(engine::count_solutions(grid, solution, stats, nullptr, &never, 0), 0);
    CellGrid copy = puzzle;
    EXPECT_EQ(reference_count(copy, 1), 0);
}

TEST(CountSolutions, AFlagNeverSetChangesNothing) {
    std::atomic<bool> cancel = false;
    CellGrid puzzle = two_solution_grid(), solution;
    SolveStats stats{.solutions = 101};
    EXPECT_EQ(engine::count_solutions(puzzle, solution, stats, nullptr, &cancel, 0), 2);
}

// Over the real collections: unique puzzles are solved to their known
// solution and counts agree with the data files (counted to 101 at most).
void check_data_set(const std::vector<test_support::DataPuzzle>& sample) {
    for (const auto& entry : sample) {
        const Counted result = count(entry.puzzle);
        ASSERT_EQ(result.solutions, std::min(entry.count, 101));
        if (result.solutions != 1) continue;
        EXPECT_TRUE(engine::grid_solved(result.solution));
        EXPECT_EQ(result.solution, entry.solution);
    }
}

TEST(CountSolutionsOnDataSets, SeventeenClue) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "17-clue.txt", test_support::cases_run(50000));
    check_data_set(sample);
}
TEST(CountSolutionsOnDataSets, HardestPuzzles) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "forum-hardest-1905.txt", test_support::cases_run(5000));
    check_data_set(sample);
}
TEST(CountSolutionsOnDataSets, Top1465) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "top1465.txt", test_support::cases_run(1465));
    check_data_set(sample);
}
TEST(CountSolutionsOnDataSets, ManySolutions) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "serg-benchmark.txt", test_support::cases_run(1000));
    check_data_set(sample);
}

// The counter the program used before the bitwise search: singles and
// guessing first, and the whole ladder again for a puzzle with more than one
// solution.
Counted count_with_ladder(const CellGrid& puzzle, int limit = 101) {
    Counted result{};
    result.solution = puzzle;
    const auto work = std::make_unique<engine::SolverWork>();
    engine::JobContext job;
    job.technique_level = 9;
    job.singles_then_guess = true;
    engine::CandidateGrid masks;
    masks.fill(engine::kAllOnes);
    if (engine::search_unique(result.solution, 0, masks, result.stats, *work, job) > 1) {
        result.stats = SolveStats{};
        result.solution = puzzle;
        masks.fill(engine::kAllOnes);
        engine::search_count(result.solution, 0, limit, masks, result.stats, *work, job);
    }
    result.solutions = result.stats.solutions;
    return result;
}

// Every count and every solution as the ladder counter gives them; its
// counters of a unique solve describe one path: every empty cell was filled
// by a single or by a guess.
void expect_same_as_ladder_counter(const std::vector<test_support::DataPuzzle>& sample) {
    for (const auto& entry : sample) {
        const Counted bits = count(entry.puzzle);
        const Counted ladder = count_with_ladder(entry.puzzle);
        ASSERT_EQ(bits.solutions, ladder.solutions);
        if (bits.solutions != 1) continue;
        ASSERT_EQ(bits.solution, ladder.solution);
        const SolveStats& s = ladder.stats;
        EXPECT_EQ(s.naked_single + s.hidden_single + s.guesses, empty_cells(entry.puzzle));
    }
}

TEST(CountSolutionsOnDataSets, AgreesWithTheLadderCounter) {
    using test_support::cases_run;
    REDIZI_LOAD_DATA_SET_OR_SKIP(seventeen, "17-clue.txt", cases_run(50000));
    REDIZI_LOAD_DATA_SET_OR_SKIP(top, "top1465.txt", cases_run(1465));
    REDIZI_LOAD_DATA_SET_OR_SKIP(older_hardest, "forum-hardest-1106.txt", cases_run(375));
    REDIZI_LOAD_DATA_SET_OR_SKIP(hardest, "forum-hardest-1905.txt", cases_run(5000));
    REDIZI_LOAD_DATA_SET_OR_SKIP(many, "serg-benchmark.txt", cases_run(300));
    for (const auto* set : {&seventeen, &top, &older_hardest, &hardest, &many})
        expect_same_as_ladder_counter(*set);
}

TEST(CountSolutionsOnDataSets, AgreesWithAPlainBacktrackingCounter) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "serg-benchmark.txt", 30);
    REDIZI_LOAD_DATA_SET_OR_SKIP(unique, "top95.txt", 30);
    for (const auto* set : {&sample, &unique})
        for (const auto& entry : *set) {
            CellGrid grid = entry.puzzle;
            EXPECT_EQ(count(entry.puzzle, 20).solutions, reference_count(grid, 20));
        }
}

}  // namespace
