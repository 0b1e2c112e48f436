// How redizi-engine prints a result: tab-separated fields, or one JSON object.
#pragma once

#include <string>

#include "engine/grid.h"
#include "engine/solve_stats.h"

namespace cli {

// `solution` is null unless the puzzle has exactly one solution.
std::string format_solve(int solutions, const engine::CellGrid* solution, bool json);
std::string format_rate(int rating, const engine::SolveStats& stats, bool json);

}  // namespace cli
