// redizi-engine generate: new puzzles, one line each, in order.
#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace cli {

// Makes options.count puzzles; puzzle i depends only on the seed and i, so a
// seed repeats a run whatever the number of threads. Returns the exit status:
// 0, or 1 when some puzzle could not be made (reported on `err`).
int run_generate(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace cli
