// How redizi-engine prints a result: tab-separated fields, or one JSON object.
#pragma once

#include <string>

#include "engine/grid.h"
#include "engine/solve_stats.h"

namespace cli {

// `solution` is null unless the puzzle has exactly one solution.
std::string format_solve(int solutions, const engine::CellGrid* solution, bool json);
std::string format_rate(int rating, const engine::SolveStats& stats, bool json);
// The puzzle with "." for an empty cell, its solution and its rating.
std::string format_generated(const engine::CellGrid& puzzle, const engine::CellGrid& solution,
                             int rating, bool json);

// The --stats line: count, wall time and puzzles per second.
std::string throughput(long puzzles, double seconds);

}  // namespace cli
