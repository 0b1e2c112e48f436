// The engine work behind each command of redizi-engine.
#pragma once

#include <string>

#include "cli/options.h"
#include "engine/grid.h"

namespace cli {

// Runs a per-line command on one puzzle and returns its output (without the
// final newline).
std::string run_command(const Options& options, engine::CellGrid puzzle);

}  // namespace cli
