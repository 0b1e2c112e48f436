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
// it is refused), 10-49 the number of givens wanted; 50 and above refused;
// 0 or less refused, since no verdict would ever match.
inline constexpr int kHighestDifficulty = 8;
inline constexpr int kCustomLevel = 9;
inline constexpr int kFewestGivens = 10;
inline constexpr int kMostGivens = 49;

// Progress values posted under the job's tag: 5 at the start, then a cycle.
inline constexpr int kProgressStart = 5;

// Levels 1-8 and 10-49: the levels for which a puzzle can be made.
constexpr bool generatable_level(int level) {
    return (level >= 1 && level <= kHighestDifficulty) ||
           (level >= kFewestGivens && level <= kMostGivens);
}

// One attempt. `full_grid` is completed from what it holds (its empty cells
// are filled) and ends as the solution; `numbers` are permutation ranks read
// from the front (0 or less ends them; halved in place where they fit
// nowhere). The removal search spends at most a fixed number of removal
// tests. Level mode fails when it meets no puzzle whose search verdict and
// full rating are the level; given-count mode returns the deepest puzzle
// found when it misses its target. `stats` describe the puzzle's uniqueness
// test at the level (given-count mode: with every technique and guessing).
// The job's cancel flag and deadline stop the search at its next removal.
// A level that cannot be generated fails at once. 0 success, 1 failure.
int generate_puzzle(CellGrid& full_grid, CellGrid& puzzle, std::span<std::int32_t> numbers,
                    int level, SolveStats& stats, JobContext& job, bool symmetric,
                    RandomSource& random);

struct GenerationResult {
    bool success = false;
    CellGrid puzzle{};
    CellGrid solution{};
    SolveStats stats{};
};

// The worker's job: attempts with a fresh full grid and dig order each, until
// one succeeds (given-count mode: reaches its target; the deepest puzzle of
// all attempts is kept). The job's cancel flag ends it without a puzzle.
//
// A level request makes at most kGenerationAttempts attempts, so that a seed
// gives the same puzzle however fast the machine; its deadline only cuts
// short a search that would fail anyway. A given-count request with a
// deadline makes attempts until it meets its count or the deadline passes,
// and then gives the deepest puzzle found: few givens are rare enough that
// every second spent finds deeper ones. Which puzzle that is depends on how
// far the search got in the time, the one thing that does not repeat with
// the seed; a request that meets its count in time repeats. Without a
// deadline a given-count request keeps to kGenerationAttempts too. The
// caller hands the result over and reports it.
inline constexpr int kGenerationAttempts = 2000;
GenerationResult run_generation_job(int level, bool symmetric, JobContext& job,
                                    RandomSource& random);

}  // namespace engine
