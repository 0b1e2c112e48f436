// The solver worker's modes over small puzzles: what each computes and what
// the user is told (sound, message, icon, changes of the board).
#include "app/solver_job.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/app/solver_fixtures.h"
#include "tests/support/data_sets.h"

namespace app {
namespace {

using dialogs::LangKey;

// Runs one job with every digit allowed as a player's candidate in each cell, so those candidates
// never narrow the search. Null and 0 are passed for the remaining arguments.
SolverResult run(SolverMode mode, std::string_view puzzle, bool rate = false) {
    SolverInput input;
    input.mode = mode;
    input.grid = test_support::parse_grid(puzzle);
    input.own.fill(engine::kDigitBits);
    input.rate = rate;
    return run_solver_job(input, nullptr, 0, nullptr);
}

struct Case {
    SolverMode mode;
    std::string_view puzzle;
    Sound sound;
    std::optional<LangKey> message;
    std::int64_t argument;  // checked for Results only
    // The icon is compared only when a message is expected.
    NoticeIcon icon;
    bool take_solution;
    bool clear_solution;
};

// Count reports 1 or 2 solutions through Results, but many solutions and too few givens both give
// ToManySolutions. Solve accepts only a unique puzzle and takes its solution. Complete takes a
// unique solution with no message and clears it otherwise, except when there are too few givens.
// SilentCheck shows no message for a full grid, right or wrong, and only the sound differs.
TEST(SolverVerdict, EachModeSaysWhatItsCountFound) {
    using namespace test_support;
    using enum SolverMode;
    constexpr auto kInfo = NoticeIcon::Information;
    constexpr auto kWarn = NoticeIcon::Warning;
    const Case cases[] = {
        {Count, kUniquePuzzle, Sound::Default, LangKey::Results, 1, kInfo, false, false},
        {Count, kTwoSolutions, Sound::Error, LangKey::Results, 2, kWarn, false, false},
        {Count, kManySolutions, Sound::Error, LangKey::ToManySolutions, 0, kWarn, false, false},
        {Count, kNoSolution, Sound::Error, LangKey::NoSolving, 0, kWarn, false, false},
        {Count, kFourteenGivens, Sound::Error, LangKey::ToManySolutions, 0, kWarn, false, false},
        {Solve, kUniquePuzzle, Sound::Default, LangKey::Success, 0, kInfo, true, false},
        {Solve, kTwoSolutions, Sound::Error, LangKey::NoSolving, 0, kWarn, false, false},
        {Solve, kManySolutions, Sound::Error, LangKey::NoSolving, 0, kWarn, false, false},
        {Solve, kNoSolution, Sound::Error, LangKey::NoSolving, 0, kWarn, false, false},
        {Solve, kFourteenGivens, Sound::Error, LangKey::ToManySolutions, 0, kWarn, false, false},
        {Complete, kUniquePuzzle, Sound::Default, std::nullopt, 0, kWarn, true, false},
        {Complete, kTwoSolutions, Sound::Error, LangKey::Results, 2, kWarn, false, true},
        {Complete, kManySolutions, Sound::Error, LangKey::ToManySolutions, 0, kWarn, false, true},
        {Complete, kNoSolution, Sound::Error, LangKey::NoSolving, 0, kWarn, false, true},
        {Complete, kFourteenGivens, Sound::Error, LangKey::ToManySolutions, 0, kWarn, false, false},
        {Statistics, kFourteenGivens, Sound::Error, LangKey::ToManySolutions, 0, kWarn, false,
         false},
        {SilentCheck, kUniqueSolution, Sound::Default, std::nullopt, 0, kWarn, false, false},
        {SilentCheck, kWrongFullGrid, Sound::Error, std::nullopt, 0, kWarn, false, false},
        {SilentCheck, kFourteenGivens, Sound::Error, LangKey::ToManySolutions, 0, kWarn, false,
         false},
    };
    for (const Case& c : cases) {
        // Names each row by its mode number and puzzle, since the loop's failures would otherwise
        // look alike.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::string(c.puzzle));
        const SolverVerdict verdict = solver_verdict(c.mode, run(c.mode, c.puzzle));
        EXPECT_EQ(verdict.sound, c.sound);
        EXPECT_EQ(verdict.message, c.message);
        if (c.message) {
            EXPECT_EQ(verdict.icon, c.icon);
        }
        if (c.message == LangKey::Results) {
            EXPECT_EQ(verdict.argument, c.argument);
        }
        EXPECT_EQ(verdict.take_solution, c.take_solution);
        EXPECT_EQ(verdict.clear_solution, c.clear_solution);
        EXPECT_FALSE(verdict.show_statistics);
    }
}

// filled counts the puzzle's givens, which is 30 here. The rating is computed only when rate is
// true and stays 0 otherwise.
TEST(SolverJob, SolveAndCompleteFindTheUniqueSolutionAndCompleteRatesItWhenAsked) {
    const SolverResult solved = run(SolverMode::Solve, test_support::kUniquePuzzle);
    EXPECT_EQ(solved.solutions, 1);
    EXPECT_EQ(solved.solution, test_support::parse_grid(test_support::kUniqueSolution));
    EXPECT_EQ(solved.filled, 30);

    EXPECT_EQ(run(SolverMode::Complete, test_support::kUniquePuzzle, true).rating, 1);
    EXPECT_EQ(run(SolverMode::Complete, test_support::kUniquePuzzle, false).rating, 0);
}

// The Success verdict passes result.milliseconds through as its argument, so a value set by hand
// shows it is not recomputed.
TEST(SolverJob, SuccessCarriesTheMillisecondsOfTheCount) {
    SolverResult result = run(SolverMode::Solve, test_support::kUniquePuzzle);
    result.milliseconds = 37;
    EXPECT_EQ(solver_verdict(SolverMode::Solve, result).argument, 37);
}

// Statistics mode counts solutions with the player's candidates in input.own. With every digit
// allowed there is one solution and the rating is 1; once the right digit is struck from one cell,
// there are none.
TEST(SolverJob, StatisticsRateThePuzzleWithThePlayersCandidates) {
    SolverInput input;
    input.mode = SolverMode::Statistics;
    input.grid = test_support::parse_grid(test_support::kUniquePuzzle);
    input.own.fill(engine::kDigitBits);
    const SolverResult result = run_solver_job(input, nullptr, 0, nullptr);
    const SolverVerdict verdict = solver_verdict(SolverMode::Statistics, result);
    EXPECT_TRUE(verdict.show_statistics);
    EXPECT_FALSE(verdict.message.has_value());
    EXPECT_EQ(result.stats.solutions, 1);
    EXPECT_EQ(result.stats.rating, 1);
    EXPECT_GT(result.stats.naked_single + result.stats.hidden_single, 0);

    // The solution's digit struck out of the first empty cell: no solution is left.
    input.own[2] &= ~engine::digit_bit(4);
    EXPECT_EQ(run_solver_job(input, nullptr, 0, nullptr).stats.solutions, 0);
}

// The third argument turns congratulation on, and only the valid grid receives it.
TEST(SolverVerdict, TheSilentCheckCongratulatesOnlyAValidGrid) {
    const SolverResult valid = run(SolverMode::SilentCheck, test_support::kUniqueSolution);
    const SolverVerdict congratulated = solver_verdict(SolverMode::SilentCheck, valid, true);
    EXPECT_EQ(congratulated.message, LangKey::Completed);
    EXPECT_EQ(congratulated.icon, NoticeIcon::Information);
    const SolverResult wrong = run(SolverMode::SilentCheck, test_support::kWrongFullGrid);
    EXPECT_EQ(solver_verdict(SolverMode::SilentCheck, wrong, true).message, std::nullopt);
}

// Each data puzzle carries its known solution count. Puzzles with too few givens are passed over,
// counts stop at kSolutionLimit, and from kTooManySolutions upward the message becomes
// ToManySolutions.
TEST(SolverJob, ThePuzzlesOfTheSergBenchmarkCountTheirSolutionsUpToTheLimit) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(puzzles, "serg-benchmark.txt", 40);
    for (const test_support::DataPuzzle& puzzle : puzzles) {
        SolverInput input;
        input.mode = SolverMode::Count;
        input.grid = puzzle.puzzle;
        const SolverResult result = run_solver_job(input, nullptr, 0, nullptr);
        if (result.too_few) continue;
        EXPECT_EQ(result.solutions, std::min(puzzle.count, kSolutionLimit));
        const SolverVerdict verdict = solver_verdict(SolverMode::Count, result);
        EXPECT_EQ(verdict.message,
                  puzzle.count >= kTooManySolutions ? LangKey::ToManySolutions : LangKey::Results);
    }
}

}  // namespace
}  // namespace app
