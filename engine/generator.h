// New puzzles: a complete grid from random permutations, then givens removed
// in a random order while the puzzle stays uniquely solvable, until it reaches
// the requested level or number of givens.
#pragma once

#include <cstdint>
#include <span>

#include "engine/grid.h"
#include "engine/job_context.h"
#include "engine/random_source.h"
#include "engine/solve_stats.h"

namespace engine {

// Generation levels: 1-8 difficulty, 9 custom limits (none are supplied, so
// it never matches), 10-49 the number of givens wanted; 50 and above refused;
// 0 or less never matches.
inline constexpr int kHighestDifficulty = 8;
inline constexpr int kFewestGivens = 10;
inline constexpr int kMostGivens = 49;

// Progress values posted under the job's tag: 5 at the start, then a cycle.
inline constexpr int kProgressStart = 5;

// One attempt. `full_grid` is completed from what it holds (its empty cells
// are filled) and ends as the solution; `numbers` are permutation ranks read
// from the front (0 or less ends them; halved in place where they fit
// nowhere). Level mode fails when no removal order meets the level; given-
// count mode returns the deepest puzzle found when it misses its target.
// `stats` describe the accepted puzzle's uniqueness test. The job's cancel
// flag stops the removal search at its next removal. 0 success, 1 failure.
int generate_puzzle(CellGrid& full_grid, CellGrid& puzzle, std::span<std::int32_t> numbers,
                    int level, SolveStats& stats, JobContext& job, bool symmetric,
                    RandomSource& random);

struct GenerationResult {
    bool success = false;
    CellGrid puzzle{};
    CellGrid solution{};
    SolveStats stats{};
};

// The worker's job: up to ten attempts with fresh permutation numbers, each
// starting from the grid the last one left; stops when the job's cancel flag
// is set. The caller hands the result over and reports it.
GenerationResult run_generation_job(int level, bool symmetric, JobContext& job,
                                    RandomSource& random);

}  // namespace engine
