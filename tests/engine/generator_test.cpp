/*
 * Tests the puzzle generator through run_generation_job, which takes a level or given count,
 * whether clues are removed in symmetric pairs, a JobContext and a seeded RandomSource. Levels 1
 * to kHighestDifficulty must come back unique and rated at that level, and 30 works as a target
 * number of givens. Levels without a verdict are refused before any random draw. The JobContext
 * carries an atomic cancel flag, a ProgressReceiver with its tag, and a deadline. The job must
 * post through the receiver, stop on cancel and leave its per-job fields at zero when it ends.
 */
#include "engine/generator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/generation_progress.h"
#include "engine/rating.h"
#include "engine/solution_count.h"
#include "tests/support/case_sample.h"

namespace {

using engine::CellGrid;

int givens_of(const CellGrid& grid) {
    int n = 0;
    for (auto v : grid) n += v != 0;
    return n;
}

// Compares only which cells are empty, not their digits; cells k and 80 - k are each other's
// half-turn image.
bool symmetric(const CellGrid& grid) {
    for (int k = 0; k < 81; ++k)
        if ((grid[k] == 0) != (grid[80 - k] == 0)) return false;
    return true;
}

// A default JobContext and a fixed seed make the result depend only on the arguments.
engine::GenerationResult generate(int level, bool symmetric_clues, std::uint32_t seed) {
    engine::RandomSource random(seed);
    engine::JobContext job;
    return engine::run_generation_job(level, symmetric_clues, job, random);
}

// A generated puzzle has one solution, equal to the full grid it came from.
void expect_unique_with_solution(const engine::GenerationResult& result) {
    ASSERT_TRUE(result.success);
    CellGrid puzzle = result.puzzle, solution{};
    engine::SolveStats stats{};
    stats.solutions = 101;
    // Exactly one solution, which count_solutions writes into solution.
    ASSERT_EQ(engine::count_solutions(puzzle, solution, stats, nullptr, nullptr, 0), 1);
    EXPECT_EQ(solution, result.solution);
    EXPECT_TRUE(engine::grid_solved(result.solution));
    // Each clue must equal the full grid's digit in that cell.
    for (int k = 0; k < 81; ++k)
        if (result.puzzle[k] != 0) {
            EXPECT_EQ(result.puzzle[k], result.solution[k]);
        }
}

// Hundreds of puzzles per level from fixed seeds: each has one solution, its
// full grid; its search meets the level and its rating, as the program shows
// it, is the level; symmetric requests give symmetric clues.
class GeneratorLevel : public testing::TestWithParam<int> {};

TEST_P(GeneratorLevel, GivesUniquePuzzlesRatedAtThatLevel) {
    const int level = GetParam();
    const int puzzles = static_cast<int>(test_support::cases_run(200));
    for (int i = 0; i < puzzles; ++i) {
        SCOPED_TRACE(testing::Message() << "level " << level << " puzzle " << i);
        // Even-indexed puzzles ask for symmetric clues and odd ones for single removals.
        const bool symmetric_clues = i % 2 == 0;
        // The seed 1000 * level + i keeps each case reproducible; level 3, puzzle 7 uses seed
        // 3007.
        const auto result = generate(level, symmetric_clues, 1000u * level + i);
        expect_unique_with_solution(result);
        // A verdict of 0 means the search statistics meet the level.
        EXPECT_EQ(engine::level_verdict(result.stats, level), 0);
        if (symmetric_clues) {
            EXPECT_TRUE(symmetric(result.puzzle));
        }
        engine::SolveStats rated{};
        // Rating the bare puzzle anew must land on the same level.
        ASSERT_EQ(engine::rate_puzzle(result.puzzle, nullptr, 2, rated), level);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, GeneratorLevel,
                         testing::Range(1, engine::kHighestDifficulty + 1));

TEST(Generator, RefusesLevelsWithoutAVerdictAtOnce) {
    // 50 is refused here as a level, while 30 is accepted below as a given count.
    for (const int level : {engine::kCustomLevel, 0, -3, 50}) {
        SCOPED_TRACE(level);
        engine::JobContext job;
        engine::RandomSource random(1);
        EXPECT_FALSE(engine::generatable_level(level));
        EXPECT_FALSE(engine::run_generation_job(level, true, job, random).success);
        // Nothing was drawn: the refusal came before any work.
        engine::RandomSource untouched(1);
        // Equal next draws show that the refused job drew nothing.
        EXPECT_EQ(random.next(), untouched.next());
    }
}

TEST(Generator, GivenCountModeReachesItsTarget) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const auto single = generate(30, false, seed);
        expect_unique_with_solution(single);
        // Single removals reach exactly 30.
        EXPECT_EQ(givens_of(single.puzzle), 30);

        const auto pairs = generate(30, true, seed);  // 25 pair removals
        expect_unique_with_solution(pairs);
        EXPECT_TRUE(symmetric(pairs.puzzle));
        const int givens = givens_of(pairs.puzzle);
        // Twenty-five pairs taken from 81 cells leave 31 givens; 32 is accepted as well.
        EXPECT_TRUE(givens == 31 || givens == 32) << givens;
    }
}

TEST(Generator, RefusesFiftyGivensAtOnceAndLeavesTheGridsAlone) {
    CellGrid full{}, puzzle{};
    full[0] = 4;
    puzzle[5] = 7;
    std::vector<std::int32_t> numbers = {12345, 0};
    engine::SolveStats stats{};
    engine::JobContext job;
    engine::RandomSource random(1);
    // A request for 50 returns at once, and full, puzzle and numbers keep their planted values.
    EXPECT_EQ(engine::generate_puzzle(full, puzzle, numbers, 50, stats, job, true, random), 1);
    EXPECT_EQ(full[0], 4);
    EXPECT_EQ(givens_of(full), 1);
    EXPECT_EQ(puzzle[5], 7);
    EXPECT_EQ(numbers[0], 12345);
}

TEST(Generator, SameSeedSamePuzzle) {
    const auto a = generate(3, true, 77);
    const auto b = generate(3, true, 77);
    EXPECT_EQ(a.puzzle, b.puzzle);
    EXPECT_EQ(a.solution, b.solution);
}

// Records what the job posts, and cancels it after `stop_after` values.
class RecordingProgress final : public engine::ProgressReceiver {
  public:
    // cancel is held by reference and must outlive the recorder.
    RecordingProgress(std::atomic<bool>& cancel, std::size_t stop_after)
        : cancel_(cancel), stop_after_(stop_after) {}
    // Sets the cancel flag once stop_after values have been recorded.
    void post(int tag, int value) override {
        std::lock_guard lock(mutex_);
        EXPECT_EQ(tag, 42);
        events_.push_back(value);
        if (events_.size() >= stop_after_) cancel_ = true;
    }
    // Records the sentinel so the test can see where pending posts were dropped.
    void drop_pending(int tag) override {
        std::lock_guard lock(mutex_);
        EXPECT_EQ(tag, 42);
        events_.push_back(kDropped);
    }
    // Returns a copy taken under the lock.
    std::vector<int> events() {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // Negative, so it cannot be confused with a progress value, which lies from 5 to 93 in these
    // tests.
    static constexpr int kDropped = -100;

  private:
    std::atomic<bool>& cancel_;
    std::size_t stop_after_;
    std::mutex mutex_;
    std::vector<int> events_;
};

TEST(GenerationProgress, CyclesThroughTheUpperHalfForever) {
    int counter = engine::kGenerationProgressStart;
    std::vector<int> posted;
    // Each loop turn stands for one failure, and a nonzero return is a value to post.
    for (int failures = 0; failures < 200000; ++failures)
        if (const int value = engine::next_generation_progress(counter)) posted.push_back(value);
    // Climbs from 11 to 93 in steps of 5 or 6, then repeats 55 to 93 without returning to the
    // lower half.
    const std::vector<int> first = {11, 16, 22, 27, 33, 38, 44, 49, 55, 60, 66, 71, 77,
                                    82, 88, 93, 55, 60, 66, 71, 77, 82, 88, 93, 55};
    ASSERT_GE(posted.size(), first.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), posted.begin()));
    for (const int value : posted) {
        EXPECT_GE(value, 11);
        EXPECT_LE(value, 93);
    }
}

// Ten givens are never reached, so the search runs until it is stopped.
constexpr int kUnreachableGivens = engine::kFewestGivens;

TEST(Generator, PostsFiveThenTheCycleAndNothingAfterTheEnd) {
    std::atomic<bool> cancel = false;
    // Cancels after two values, 5 and the first cycle value 11; the job then drops pending posts
    // once and posts nothing more.
    RecordingProgress progress(cancel, 2);
    engine::JobContext job;
    job.cancel = &cancel;
    job.progress = &progress;
    job.tag = 42;
    engine::RandomSource random(5);
    const auto result = engine::run_generation_job(kUnreachableGivens, false, job, random);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(progress.events(), (std::vector<int>{5, 11, RecordingProgress::kDropped}));
    // These job fields must be zero after the job ends.
    EXPECT_EQ(job.technique_level, 0);
    EXPECT_EQ(job.progress_counter, 0);
    EXPECT_FALSE(job.stop_when_too_hard);
}

TEST(Generator, CancelFromAnotherThreadStopsAtTheNextRemoval) {
    std::atomic<bool> cancel = false;
    engine::JobContext job;
    job.cancel = &cancel;
    engine::RandomSource random(9);
    std::chrono::steady_clock::time_point cancelled_at;
    // A jthread with an explicit join: the join orders the write of cancelled_at before it is read
    // below.
    std::jthread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cancelled_at = std::chrono::steady_clock::now();
        cancel = true;
    });
    const auto result = engine::run_generation_job(kUnreachableGivens, true, job, random);
    const auto stopped_at = std::chrono::steady_clock::now();
    canceller.join();
    EXPECT_FALSE(result.success);
    // One removal test is a single search: far below a second even under sanitizers.
    EXPECT_LT(stopped_at - cancelled_at, std::chrono::seconds(2));
}

// A given-count request searches until its deadline, however many attempts
// that takes, and then hands out the deepest puzzle found; a level request
// hands out nothing.
TEST(Generator, DeadlineEndsTheSearch) {
    for (const bool symmetric_clues : {true, false}) {
        engine::JobContext job;
        // One second from now; the job runs until then, because 10 givens are never reached.
        job.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        engine::RandomSource random(3);
        const auto deepest =
            engine::run_generation_job(kUnreachableGivens, symmetric_clues, job, random);
        EXPECT_GE(std::chrono::steady_clock::now(), job.deadline);
        expect_unique_with_solution(deepest);
        // The deepest puzzle has more than 10 givens and fewer than 40.
        EXPECT_GT(givens_of(deepest.puzzle), kUnreachableGivens);
        EXPECT_LT(givens_of(deepest.puzzle), 40);
    }
    engine::JobContext late;
    // A deadline equal to the start time leaves level 6 no time at all.
    late.deadline = std::chrono::steady_clock::now();
    engine::RandomSource random(3);
    EXPECT_FALSE(engine::run_generation_job(6, true, late, random).success);
}

}  // namespace
