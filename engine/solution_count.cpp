#include "engine/solution_count.h"

#include <algorithm>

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

    const int limit = std::max(stats.solutions, 2);
    stats = SolveStats{};
    to_numeric_form(puzzle);
    solution = puzzle;
    if (solvable_givens(puzzle)) {
        SolverWork work{};
        CandidateGrid masks;
        masks.fill(kAllOnes);
        job.technique_level = 9;
        job.singles_then_guess = true;
        // Singles and guessing settle most puzzles; only a puzzle with more
        // than one solution is counted again with the whole ladder.
        if (search_unique(solution, 0, masks, stats, work, job) > 1 && !job.cancelled()) {
            stats = SolveStats{};
            solution = puzzle;
            masks.fill(kAllOnes);
            search_count(solution, 0, limit, masks, stats, work, job);
        }
    }
    job.drop_pending_progress();
    return stats.solutions;
}

}  // namespace engine
