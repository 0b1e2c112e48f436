// Difficulty of a puzzle from the techniques its solution needed.
#pragma once

#include <atomic>

#include "engine/grid.h"
#include "engine/solve_stats.h"

namespace engine {

// Solves a copy of `puzzle` (numeric or character form) with the whole ladder,
// counting up to `limit` (a limit below 2 counts as 2). `own` (may be null)
// restricts the candidates: a digit struck out of a cell is never tried there.
// The caller's arrays are not changed. With exactly one solution returns its
// difficulty 1-8, also stored in stats.rating; otherwise returns 1 and leaves
// rating 0 (stats.solutions tells why). A grid with a repeated digit answers at
// once with no solution. `cancel` (may be null) stops a long count; the result
// then means nothing.
int rate_puzzle(const CellGrid& puzzle, const CandidateGrid* own, int limit, SolveStats& stats,
                const std::atomic<bool>* cancel = nullptr);

// 1 (Very Easy) to 8 (Super-XXL).
int difficulty_of(const SolveStats& stats);

// Whether a solve matches a generation level: 0 matches, 1 too hard, -1 not yet
// hard enough. Levels 1-9; level 9 compares counters 0-15 with the optional
// records (none given: always -1). Other levels answer -1.
int level_verdict(const SolveStats& stats, int level, const CounterRecord* minimum = nullptr,
                  const CounterRecord* maximum = nullptr);

}  // namespace engine
