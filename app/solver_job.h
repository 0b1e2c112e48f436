// The work of the solver worker in each of its modes, and what the user is
// then told. The work runs on the worker thread; the verdict is read on the
// main thread, which alone beeps, shows messages and changes the board.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "dialogs/language_keys.h"
#include "engine/grid.h"
#include "engine/progress.h"
#include "engine/solve_stats.h"

namespace app {

enum class SolverMode {
    Solve,        // Solve in play mode: the unique solution replaces the grid
    Complete,     // Complete in edit mode: an entered puzzle becomes playable
    Count,        // Check: the number of solutions
    Statistics,   // Info: the rating statistics
    SilentCheck,  // the completion check: is the full grid a valid solution?
};

// Counting stops here; from kTooManySolutions on a puzzle has too many.
inline constexpr int kSolutionLimit = 101;
inline constexpr int kTooManySolutions = 100;
// With fewer filled cells no mode counts: the puzzle has too many solutions.
inline constexpr int kFewestFilledCells = 15;

struct SolverInput {
    SolverMode mode = SolverMode::Count;
    engine::CellGrid grid{};
    // Statistics: the candidates the player kept; a digit struck out of a
    // cell is never tried there.
    engine::CandidateGrid own{};
    // Complete: rate a unique puzzle (it has no title yet).
    bool rate = false;
};

struct SolverResult {
    int filled = 0;
    bool too_few = false;  // fewer than kFewestFilledCells filled: nothing else done
    int solutions = 0;
    engine::CellGrid solution{};  // the unique solution when solutions == 1
    engine::SolveStats stats{};   // statistics: the rating's counters
    std::int64_t milliseconds = 0;
    bool valid = false;  // silent check: a full grid without a repeated digit
    int rating = 0;      // complete with rate: 1-8
};

// The mode's work. `progress` (may be null) gets the count's progress under
// `tag`; `cancel` (may be null) stops a long count, whose result then means
// nothing.
SolverResult run_solver_job(const SolverInput& input, engine::ProgressReceiver* progress, int tag,
                            const std::atomic<bool>* cancel);

enum class Sound { None, Default, Error };
enum class NoticeIcon { Information, Warning };

// What the main thread does with a result that was not cancelled.
struct SolverVerdict {
    Sound sound = Sound::None;
    std::optional<dialogs::LangKey> message;  // shown with `argument` (a count, milliseconds)
    std::int64_t argument = 0;
    NoticeIcon icon = NoticeIcon::Warning;
    bool take_solution = false;   // solve: the solution fills the grid; complete: play mode
    bool clear_solution = false;  // complete failed: the solution buffer is emptied
    bool show_statistics = false;
};

// `completed_message`: the silent check of a just completed puzzle in play
// mode, which congratulates (the window adds the elapsed time).
SolverVerdict solver_verdict(SolverMode mode, const SolverResult& result,
                             bool completed_message = false);

}  // namespace app
