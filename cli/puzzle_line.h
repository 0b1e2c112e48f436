// One input line of redizi-engine as a puzzle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/grid.h"

namespace cli {

// 81 characters, "1"-"9" for a given and "0" or "." for an empty cell, with
// blanks around them ignored. Returns nullopt and says why in `error` when the
// line is not a puzzle.
std::optional<engine::CellGrid> parse_puzzle_line(std::string_view line, std::string& error);

}  // namespace cli
