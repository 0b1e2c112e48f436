#include "engine/generator.h"

#include <array>

#include "engine/dig_order.h"
#include "engine/full_grid.h"
#include "engine/generation_progress.h"
#include "engine/rating.h"
#include "engine/solver.h"

namespace engine {

namespace {

constexpr int kAttempts = 10;
constexpr int kPermutationsPerAttempt = 10;

struct Dig {
    CellGrid& puzzle;
    const DigOrder& order;
    bool symmetric;
    int level;   // level mode: the generation level; given-count mode: 0
    int target;  // given-count mode: removals wanted
    CellGrid best;
    int best_depth;
    SolveStats best_stats;
    SolveStats& stats;
    SolverWork& work;
    JobContext& job;
};

bool given_count_mode(const Dig& dig) { return dig.target > 0; }

// 1 when the puzzle as it stands is still unique at the job's technique level.
int still_unique(Dig& dig) {
    dig.stats = SolveStats{};
    CellGrid copy = dig.puzzle;
    CandidateGrid masks;
    masks.fill(kAllOnes);
    return search_unique(copy, 0, masks, dig.stats, dig.work, dig.job);
}

int dig_puzzle(Dig& dig, int from, int depth) {
    const int last = dig.symmetric ? 40 : 80;
    for (int p = from; p <= last && !dig.job.cancelled(); ++p) {
        const int cell = dig.order[p];
        const int mirror = dig.symmetric ? 80 - cell : cell;
        const std::uint8_t value = dig.puzzle[cell];
        const std::uint8_t mirror_value = dig.puzzle[mirror];
        dig.puzzle[cell] = dig.puzzle[mirror] = 0;

        // A test stopped by the cancel flag proves nothing; the loop then ends.
        if (still_unique(dig) == 1 && !dig.job.cancelled()) {
            bool go_deeper = true;
            if (given_count_mode(dig)) {
                if (depth + 1 >= dig.target) return 1;
                if (depth + 1 > dig.best_depth) {
                    dig.best = dig.puzzle;
                    dig.best_depth = depth + 1;
                    dig.best_stats = dig.stats;
                }
            } else {
                const int verdict = level_verdict(dig.stats, dig.level);
                if (verdict == 0) return 1;
                go_deeper = verdict < 0;
            }
            if (go_deeper) {
                if (dig_puzzle(dig, p + 1, depth + 1)) return 1;
                if (const int progress = next_generation_progress(dig.job.progress_counter))
                    dig.job.post_progress(progress);
            }
        }
        dig.puzzle[cell] = value;
        dig.puzzle[mirror] = mirror_value;
    }
    return 0;
}

}  // namespace

int generate_puzzle(CellGrid& full_grid, CellGrid& puzzle, std::span<std::int32_t> numbers,
                    int level, SolveStats& stats, JobContext& job, bool symmetric,
                    RandomSource& random) {
    if (level > kMostGivens) return 1;
    const bool given_count = level >= kFewestGivens;
    const int target = !given_count ? 0 : symmetric ? (81 - level) / 2 : 81 - level;
    // In given-count mode the target (always above 9) allows every rung and guessing.
    job.technique_level = given_count ? target : level;
    job.progress_counter = kGenerationProgressStart;

    int result = 1;
    if (make_full_grid(full_grid, numbers, 0)) {
        puzzle = full_grid;
        const DigOrder order = make_dig_order(random, symmetric);
        SolverWork work{};
        // The deepest puzzle so far starts as the full grid itself, so a search
        // stopped before its first removal never hands out an empty grid.
        Dig dig{puzzle,    order, symmetric, given_count ? 0 : level, target, full_grid, 0,
                SolveStats{}, stats, work,  job};
        job.post_progress(kProgressStart);
        const int found = dig_puzzle(dig, 0, 0);
        job.drop_pending_progress();
        if (found) {
            result = 0;
        } else if (given_count) {
            puzzle = dig.best;
            stats = dig.best_stats;
            result = 0;
        }
    }
    job.technique_level = 0;
    job.progress_counter = 0;
    return result;
}

GenerationResult run_generation_job(int level, bool symmetric, JobContext& job,
                                    RandomSource& random) {
    GenerationResult result;
    for (int attempt = 0; attempt < kAttempts && !job.cancelled(); ++attempt) {
        std::array<std::int32_t, kPermutationsPerAttempt + 1> numbers{};
        for (int i = 0; i < kPermutationsPerAttempt; ++i)
            numbers[i] = random.next_in(1, kHighestPermutation);
        const int failed = generate_puzzle(result.solution, result.puzzle, numbers, level,
                                           result.stats, job, symmetric, random);
        if (job.cancelled()) break;
        if (!failed) {
            result.success = true;
            break;
        }
    }
    return result;
}

}  // namespace engine
