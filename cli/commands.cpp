/*
 * Dispatches a per-line command to the engine and formats its result as one output string. solve
 * and rate call the solver and rater directly with a progress receiver that discards everything.
 * hint and steps are handed to hint_commands. generate and convert produce no per-line output
 * here.
 */
#include "cli/commands.h"

#include "cli/hint_commands.h"
#include "cli/output.h"
#include "engine/progress.h"
#include "engine/rating.h"
#include "engine/solution_count.h"

namespace cli {

namespace {

// A tool without a window has nobody to show progress to.
class NoProgress final : public engine::ProgressReceiver {
  public:
    // Both calls are dropped; the solver only needs somewhere to report.
    void post(int, int) override {}
    void drop_pending(int) override {}
};

std::string solve(const Options& options, engine::CellGrid& puzzle) {
    NoProgress progress;
    engine::CellGrid solution{};
    engine::SolveStats stats{};
    // options.limit is passed to count_solutions through stats.solutions.
    stats.solutions = options.limit;
    const int solutions = engine::count_solutions(puzzle, solution, stats, &progress, nullptr, 0);
    // A solution grid is printed only when the count is exactly one. Otherwise only the count goes
    // to format_solve.
    return format_solve(solutions, solutions == 1 ? &solution : nullptr, options.json);
}

std::string rate(const Options& options, const engine::CellGrid& puzzle) {
    engine::SolveStats stats{};
    const int rating = engine::rate_puzzle(puzzle, nullptr, options.limit, stats);
    return format_rate(rating, stats, options.json);
}

}  // namespace

// The puzzle is taken by value because count_solutions receives it as a non-const grid.
std::string run_command(const Options& options, engine::CellGrid puzzle) {
    switch (options.command) {
        case Command::solve:
            return solve(options, puzzle);
        case Command::rate:
            return rate(options, puzzle);
        case Command::hint:
            return run_hint(puzzle, options.json);
        case Command::steps:
            return run_steps(puzzle, options.json);
        case Command::generate:
            break;  // reads no puzzles
        case Command::convert:
            break;  // whole files, not lines: see convert.h
    }
    // generate and convert end up here and give an empty string.
    return {};
}

}  // namespace cli
