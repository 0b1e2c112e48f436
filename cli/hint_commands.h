// hint and steps: the board's step service over one puzzle, its computed
// candidates shown.
#pragma once

#include <string>

#include "engine/grid.h"

namespace cli {

// Result code, cell (0 for none), the 81 mark codes and the effect the step
// has when carried out ("-" for none).
std::string run_hint(const engine::CellGrid& puzzle, bool json);

// One line per step made (code, cell, effect) until the board is full or no
// step is found, then "solved" or "stuck" and the number of empty cells.
std::string run_steps(const engine::CellGrid& puzzle, bool json);

}  // namespace cli
