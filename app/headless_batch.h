// A batch run without a window: the same loop the main window drives, with
// the board rendering the puzzles, one progress line per puzzle and every
// message on standard error.
#pragma once

#include <cstdio>

#include "app/batch_run.h"
#include "app/start_options.h"

namespace app {

// Runs the batch that `options` asks for; the exit status is 0 when every
// puzzle was generated and written, 1 otherwise.
int run_headless_batch(StartOptions& options, const GeneratePuzzle& generate,
                       const RandomInRange& random, std::FILE* messages = stderr);

}  // namespace app
