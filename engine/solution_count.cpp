/*
 * Counts a puzzle's solutions with the bitwise search, reporting progress to the job's receiver
 * and honouring its cancel flag.
 */
#include "engine/solution_count.h"

#include <algorithm>

#include "engine/bitwise_count.h"
#include "engine/job_context.h"
#include "engine/solver.h"

namespace engine {

int count_solutions(CellGrid& puzzle, CellGrid& solution, SolveStats& stats,
                    ProgressReceiver* progress, const std::atomic<bool>* cancel, int tag) {
    JobContext job;
    job.cancel = cancel;
    job.progress = progress;
    job.tag = tag;
    job.post_progress(5);

    // The limit is read before stats is cleared. For example, 0 or 1 on entry becomes 2.
    const int limit = std::max(stats.solutions, 2);
    stats = SolveStats{};
    to_numeric_form(puzzle);
    solution = puzzle;
    if (solvable_givens(puzzle))
        stats.solutions = count_by_bits(puzzle, limit, solution, job.cancel);
    // Dropped only after the count, so no stale value arrives after return.
    job.drop_pending_progress();
    return stats.solutions;
}

}  // namespace engine
