// Runs one command of redizi-engine over every line of its input.
#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace cli {

// Prints one result line per puzzle to `out` in input order, and one error per
// bad line (with its line number) to `err`. Returns the exit status: 0, or 1
// when some line was not a puzzle.
int run_batch(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
