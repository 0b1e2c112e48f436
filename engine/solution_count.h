// Counting the solutions of a puzzle, for the solve, check and information
// features.
#pragma once

#include <atomic>

#include "engine/grid.h"
#include "engine/progress.h"
#include "engine/solve_stats.h"

namespace engine {

// Counts the solutions of `puzzle` (numeric or character form; converted to
// numeric form in place) up to the limit held in stats.solutions on entry (the
// program passes 101; a limit below 2 counts as 2, so that 1 always means
// unique). Returns 0, 1 or 2 up to the limit; after 1, `solution` holds the
// unique solution. `stats` is cleared and gets only the number of solutions:
// the count is made by the bitwise search, which records no techniques
// (rate_puzzle tells which ones a solution needs).
//
// A grid with a repeated digit answers 0 at once. `progress` (may be null)
// receives 5 under `tag` at the start and has its pending values dropped before
// the return. `cancel` (may be null) is the job's own flag: once set, the count
// stops soon and its result means nothing.
int count_solutions(CellGrid& puzzle, CellGrid& solution, SolveStats& stats,
                    ProgressReceiver* progress, const std::atomic<bool>* cancel, int tag);

}  // namespace engine
