#include "engine/generator.h"

#include <array>

#include "engine/bitwise_count.h"
#include "engine/dig_order.h"
#include "engine/full_grid.h"
#include "engine/generation_progress.h"
#include "engine/rating.h"
#include "engine/solver.h"
#include "engine/unavoidable_sets.h"

namespace engine {

namespace {

constexpr int kPermutationsPerAttempt = 10;
// Removal tests one attempt may spend. The removal search is depth-first, and
// an order whose puzzles miss the level can keep it busy for a long time; a
// fresh grid and order find a puzzle sooner than the rest of such a search.
constexpr int kTestsPerAttempt = 100;

struct Dig {
    CellGrid& puzzle;
    const CellGrid& full_grid;
    const DigOrder& order;
    bool symmetric;
    int level;   // level mode: the generation level; given-count mode: 0
    int target;  // given-count mode: removals wanted
    CellGrid best;
    int best_depth;
    SolveStats& stats;
    SolverWork& work;
    JobContext& job;
    int tests_left;
    CellSet givens;  // the puzzle's
    UnavoidableSets unavoidable;
};

bool given_count_mode(const Dig& dig) {
    return dig.target > 0;
}

bool stopped(const Dig& dig) {
    return dig.tests_left <= 0 || dig.job.cancelled() || dig.job.out_of_time();
}

// The puzzle's uniqueness test at the job's technique level, described by
// `stats`.
bool unique_at_level(const CellGrid& puzzle, SolveStats& stats, SolverWork& work,
                     const JobContext& job) {
    stats = SolveStats{};
    CellGrid copy = puzzle;
    CandidateGrid masks;
    masks.fill(kAllOnes);
    return search_unique(copy, 0, masks, stats, work, job) == 1;
}

// Whether the givens force the emptied cells. Then they are singles at the
// start of a solve, which goes on as it did before the removal.
bool forced_removal(Dig& dig, int cell, int mirror) {
    if (!forced_by_givens(dig.puzzle, cell, dig.full_grid[cell])) return false;
    if (mirror == cell) return true;
    dig.puzzle[cell] = dig.full_grid[cell];
    const bool forced = forced_by_givens(dig.puzzle, mirror, dig.full_grid[mirror]);
    dig.puzzle[cell] = 0;
    return forced;
}

// Whether the puzzle as it stands, with `cell` and `mirror` just emptied, keeps
// its one solution. `singles` tells that the two singles solved it before:
// while they still do, it is unique without a search.
RemovalCheck test_removal(Dig& dig, int cell, int mirror, bool singles) {
    --dig.tests_left;
    if (singles && forced_removal(dig, cell, mirror)) return RemovalCheck::singles;
    // Level 1 keeps only puzzles the singles solve: its ladder finds any
    // other too hard, unique or not.
    if (dig.level == 1)
        return solved_by_singles(dig.puzzle) ? RemovalCheck::singles : RemovalCheck::differs;
    if (dig.unavoidable.missed_by(dig.givens)) return RemovalCheck::differs;
    CellGrid other;
    const RemovalCheck check =
        check_removal(dig.puzzle, dig.full_grid, cell, mirror, singles, other);
    if (check == RemovalCheck::differs) dig.unavoidable.add(dig.full_grid, other);
    return check;
}

// Level mode: 0 when the puzzle is done, 1 too hard, -1 not yet hard enough.
// The puzzle's full rating must be the level too, since that is what the
// program shows for it.
int verdict_of(const Dig& dig) {
    const int verdict = level_verdict(dig.stats, dig.level);
    if (verdict != 0) return verdict;
    SolveStats rated{};
    const int rating = rate_puzzle(dig.puzzle, nullptr, 2, rated);
    return rating == dig.level ? 0 : rating > dig.level ? 1 : -1;
}

// `singles` tells that the two singles solve the puzzle as it stands. Once
// they do not, they do not for any puzzle below it: fewer givens give them
// less to work with. A puzzle they solve is not hard enough for any level
// above 1, so its ladder is not run.
int dig_puzzle(Dig& dig, int from, int depth, bool singles) {
    const int last = dig.symmetric ? 40 : 80;
    for (int p = from; p <= last && !stopped(dig); ++p) {
        const int cell = dig.order[p];
        const int mirror = dig.symmetric ? 80 - cell : cell;
        const std::uint8_t value = dig.puzzle[cell];
        const std::uint8_t mirror_value = dig.puzzle[mirror];
        dig.puzzle[cell] = dig.puzzle[mirror] = 0;
        dig.givens.reset(cell).reset(mirror);

        const RemovalCheck removal = test_removal(dig, cell, mirror, singles);
        const bool still_singles = removal == RemovalCheck::singles;
        bool keep = removal != RemovalCheck::differs;
        bool go_deeper = true;
        if (keep && given_count_mode(dig)) {
            if (depth + 1 >= dig.target) return 1;
            if (depth + 1 > dig.best_depth) {
                dig.best = dig.puzzle;
                dig.best_depth = depth + 1;
            }
        } else if (keep && !(still_singles && dig.level > 1)) {
            // A test stopped by the cancel flag proves nothing; the loop then ends.
            keep =
                unique_at_level(dig.puzzle, dig.stats, dig.work, dig.job) && !dig.job.cancelled();
            if (keep) {
                const int verdict = verdict_of(dig);
                if (verdict == 0) return 1;
                go_deeper = verdict < 0;
            }
        }
        if (keep && go_deeper) {
            if (dig_puzzle(dig, p + 1, depth + 1, still_singles)) return 1;
            if (const int progress = next_generation_progress(dig.job.progress_counter))
                dig.job.post_progress(progress);
        }
        dig.puzzle[cell] = value;
        dig.puzzle[mirror] = mirror_value;
        dig.givens.set(cell).set(mirror);
    }
    return 0;
}

struct Attempt {
    bool found = false;  // the level, or the given count, was met
    int depth = -1;      // removals in the puzzle handed back; -1 for none
};

Attempt attempt(CellGrid& full_grid, CellGrid& puzzle, std::span<std::int32_t> numbers, int level,
                SolveStats& stats, JobContext& job, bool symmetric, RandomSource& random) {
    const bool given_count = level >= kFewestGivens;
    const int target = !given_count ? 0 : symmetric ? (81 - level) / 2 : 81 - level;
    // In given-count mode the target (always above 9) allows every rung and guessing.
    job.technique_level = given_count ? target : level;
    job.stop_when_too_hard = true;
    if (!make_full_grid(full_grid, numbers, 0)) return {};

    puzzle = full_grid;
    const DigOrder order = make_dig_order(random, symmetric);
    SolverWork work{};
    // The deepest puzzle so far starts as the full grid itself, so a search
    // stopped before its first removal never hands out an empty grid.
    Dig dig{
        puzzle, full_grid, order, symmetric, given_count ? 0 : level, target,          full_grid,
        0,      stats,     work,  job,       kTestsPerAttempt,        CellSet().set(), {}};
    const bool found = dig_puzzle(dig, 0, 0, true) != 0;
    if (!given_count) return {found, found ? 1 : -1};
    if (!found) puzzle = dig.best;
    unique_at_level(puzzle, stats, work, job);
    return {found, found ? target : dig.best_depth};
}

bool may_try_again(int attempts_made, int level, const JobContext& job) {
    if (job.cancelled() || job.out_of_time()) return false;
    const bool bounded_by_time = level >= kFewestGivens && job.has_deadline();
    return bounded_by_time || attempts_made < kGenerationAttempts;
}

void begin_job(JobContext& job) {
    job.progress_counter = kGenerationProgressStart;
    job.post_progress(kProgressStart);
}

// No progress arrives after the job's end.
void end_job(JobContext& job) {
    job.drop_pending_progress();
    job.technique_level = 0;
    job.stop_when_too_hard = false;
    job.progress_counter = 0;
}

}  // namespace

int generate_puzzle(CellGrid& full_grid, CellGrid& puzzle, std::span<std::int32_t> numbers,
                    int level, SolveStats& stats, JobContext& job, bool symmetric,
                    RandomSource& random) {
    if (!generatable_level(level)) return 1;
    begin_job(job);
    const Attempt result =
        attempt(full_grid, puzzle, numbers, level, stats, job, symmetric, random);
    end_job(job);
    return result.depth >= 0 ? 0 : 1;
}

GenerationResult run_generation_job(int level, bool symmetric, JobContext& job,
                                    RandomSource& random) {
    GenerationResult result;
    if (!generatable_level(level)) return result;
    begin_job(job);
    int best_depth = -1;
    for (int i = 0; may_try_again(i, level, job); ++i) {
        std::array<std::int32_t, kPermutationsPerAttempt + 1> numbers{};
        for (int n = 0; n < kPermutationsPerAttempt; ++n)
            numbers[n] = random.next_in(1, kHighestPermutation);
        CellGrid full_grid{}, puzzle{};
        SolveStats stats{};
        const Attempt tried =
            attempt(full_grid, puzzle, numbers, level, stats, job, symmetric, random);
        if (job.cancelled()) break;
        if (tried.depth > best_depth) {
            best_depth = tried.depth;
            result = {true, puzzle, full_grid, stats};
        }
        if (tried.found) break;
    }
    if (job.cancelled()) result = GenerationResult{};
    end_job(job);
    return result;
}

}  // namespace engine
