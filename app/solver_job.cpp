/*
 * Runs one solver request on a grid and turns its result into what the window should do.
 * run_solver_job counts the filled cells and stops early below kFewestFilledCells. Otherwise it
 * checks, rates or counts solutions depending on the mode, and times that work. solver_verdict
 * then maps the mode and result to a sound, message key, argument, icon and solution flags.
 */
#include "app/solver_job.h"

#include <chrono>

#include "engine/rating.h"
#include "engine/solution_count.h"

namespace app {
namespace {

using dialogs::LangKey;
using Clock = std::chrono::steady_clock;

std::int64_t milliseconds_since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

int filled_cells(const engine::CellGrid& grid) {
    int filled = 0;
    // Counts the cells holding any nonzero value.
    for (const std::uint8_t value : grid) filled += value != 0 ? 1 : 0;
    return filled;
}

// A count that did not find exactly one solution: the message that says why.
SolverVerdict failed_count(int solutions) {
    SolverVerdict verdict;
    verdict.sound = Sound::Error;
    verdict.icon = NoticeIcon::Warning;
    if (solutions == 0) {
        verdict.message = LangKey::NoSolving;
    } else if (solutions >= kTooManySolutions) {
        verdict.message = LangKey::ToManySolutions;
    } else {
        verdict.message = LangKey::Results;
        verdict.argument = solutions;
    }
    return verdict;
}

}  // namespace

SolverResult run_solver_job(const SolverInput& input, engine::ProgressReceiver* progress, int tag,
                            const std::atomic<bool>* cancel) {
    SolverResult result;
    result.filled = filled_cells(input.grid);
    // Nothing is run or timed, so milliseconds keeps its default.
    if (result.filled < kFewestFilledCells) {
        result.too_few = true;
        return result;
    }
    const Clock::time_point start = Clock::now();
    switch (input.mode) {
        case SolverMode::SilentCheck:
            result.valid = engine::grid_solved(input.grid);
            break;
        case SolverMode::Statistics:
            // The rating's statistics fill result.stats, and their solution count is copied out.
            engine::rate_puzzle(input.grid, &input.own, kSolutionLimit, result.stats, cancel);
            result.solutions = result.stats.solutions;
            break;
        case SolverMode::Solve:
        case SolverMode::Complete:
        case SolverMode::Count: {
            // The count works on a copy, so input.grid stays unchanged for the rating below.
            engine::CellGrid puzzle = input.grid;
            engine::SolveStats stats{};
            // stats.solutions is set to kSolutionLimit before the count is made.
            stats.solutions = kSolutionLimit;
            result.solutions =
                engine::count_solutions(puzzle, result.solution, stats, progress, cancel, tag);
            // A rating is made only for Complete when asked for and the count found exactly one
            // solution.
            if (input.mode == SolverMode::Complete && input.rate && result.solutions == 1) {
                // Known unique: a limit of 2 is enough for the rating.
                engine::SolveStats rating{};
                result.rating = engine::rate_puzzle(input.grid, nullptr, 2, rating, cancel);
            }
            break;
        }
    }
    // The time covers the whole switch, including the rating.
    result.milliseconds = milliseconds_since(start);
    return result;
}

SolverVerdict solver_verdict(SolverMode mode, const SolverResult& result, bool completed_message) {
    SolverVerdict verdict;
    if (result.too_few) {
        verdict.sound = Sound::Error;
        // Too few filled cells is reported with the ToManySolutions key.
        verdict.message = LangKey::ToManySolutions;
        return verdict;
    }
    switch (mode) {
        case SolverMode::Solve:
            if (result.solutions != 1) {
                verdict.sound = Sound::Error;
                verdict.message = LangKey::NoSolving;
                return verdict;
            }
            verdict.take_solution = true;
            verdict.sound = Sound::Default;
            verdict.message = LangKey::Success;
            verdict.argument = result.milliseconds;
            verdict.icon = NoticeIcon::Information;
            return verdict;
        case SolverMode::Complete:
            if (result.solutions != 1) {
                verdict = failed_count(result.solutions);
                // Clearing the solution tells the window to drop any solution it held.
                verdict.clear_solution = true;
                return verdict;
            }
            verdict.take_solution = true;
            verdict.sound = Sound::Default;
            return verdict;
        case SolverMode::Count:
            // A unique count reports Results with 1. Any other count goes through failed_count.
            if (result.solutions != 1) return failed_count(result.solutions);
            verdict.sound = Sound::Default;
            verdict.message = LangKey::Results;
            verdict.argument = 1;
            verdict.icon = NoticeIcon::Information;
            return verdict;
        case SolverMode::Statistics:
            verdict.show_statistics = true;
            return verdict;
        case SolverMode::SilentCheck:
            // A check gives only a sound unless the grid is solved and the caller asked for the
            // completion message.
            verdict.sound = result.valid ? Sound::Default : Sound::Error;
            if (result.valid && completed_message) {
                verdict.message = LangKey::Completed;
                verdict.icon = NoticeIcon::Information;
            }
            return verdict;
    }
    return verdict;
}

}  // namespace app
