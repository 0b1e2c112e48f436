// The engine work behind each command of redizi-engine.
#pragma once

#include <string>

#include "cli/options.h"
#include "engine/grid.h"

namespace cli {

// Solves or rates one puzzle and returns its output line (without newline).
std::string run_command(const Options& options, engine::CellGrid puzzle);

}  // namespace cli
