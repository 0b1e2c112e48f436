// The backtracking solvers: a ladder of logical techniques, then guessing.
//
// search_unique stops at a second solution and gates its ladder by the job's
// technique level; search_count always uses the whole ladder and counts up to
// a limit. Both change the grid (placements) and the working masks
// (eliminations) in place, add to the shared stats, and return the running
// total of stats.solutions (search_unique: 2 as soon as it exceeds 1).
#pragma once

#include "engine/fish.h"
#include "engine/grid.h"
#include "engine/job_context.h"
#include "engine/search_area.h"
#include "engine/solve_stats.h"
#include "engine/unit_scan.h"

namespace engine {

// The work areas of one solve, obtained once by the entry and reused by every
// step and every guess.
struct SolverWork {
    SearchArea area;
    FishTable fish;
    MarkGrid fish_marks;  // the fish searches need marks to search
    CandidateCounts counts;
    UnitScan scan;
};

// The cancel flag of `job` is looked at between guesses; a stopped search
// returns what it had counted, which means nothing.
int search_unique(CellGrid& grid, int start_cell, CandidateGrid& masks, SolveStats& stats,
                  SolverWork& work, const JobContext& job);
int search_count(CellGrid& grid, int start_cell, int limit, CandidateGrid& masks, SolveStats& stats,
                 SolverWork& work, const JobContext& job);

// False when a unit repeats a digit or a cell holds a value above 9. Such a
// grid has no solution, and a search would only find that out after filling
// every completion of its empty cells.
bool solvable_givens(const CellGrid& grid);

}  // namespace engine
