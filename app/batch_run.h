// The batch run: generate a puzzle, write it to the output file, count down,
// until the count reaches zero. The window drives the same loop with its
// displays; without one, its messages go to standard error.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/batch_puzzle.h"
#include "app/batch_writer.h"
#include "app/start_options.h"
#include "board/puzzle_blocks.h"
#include "engine/grid.h"
#include "utility/profile.h"

namespace app {

struct GeneratedPuzzle {
    engine::CellGrid puzzle{};
    engine::CellGrid solution{};
};

// A puzzle at the level with the symmetry, or nullopt when every attempt failed.
using GeneratePuzzle = std::function<std::optional<GeneratedPuzzle>(int level, bool symmetric)>;

// Takes a generated puzzle into the batch's book, with its level.
using AddToBook =
    std::function<void(const board::VAL& val, const board::PUZZLE& puzzle, int level)>;

struct BatchServices {
    GeneratePuzzle generate;
    TextRenderer render;
    ShowMessage show;    // what the user must see: file errors
    ShowMessage inform;  // the information line: progress and failed generations
    RandomInRange random;
    LevelTexts level_texts;
    AddToBook add_to_book;  // set when the batch makes a book: nothing is written per puzzle
};

struct BatchBlocks {
    board::VAL& val;
    board::PUZZLE& puzzle;
    board::STRIKEOUTS& strikeouts;
};

struct BatchSummary {
    int written = 0;
    int not_generated = 0;
    int not_written = 0;
    int interrupted_by = 0;  // the signal that ended the run early, else 0
};

// How long each batch puzzle may take: /timelimit:, else GenerateTimeLimit.
// A given count not reached by then gets the deepest puzzle found; a level
// not met by then is not generated.
std::chrono::seconds batch_time_limit(const StartOptions& options,
                                      const utility::Profile& settings);

// A book's paper: /paper:, else BookPaper, else empty (the locale's).
std::string book_paper(const StartOptions& options, const utility::Profile& settings);

// The information line of a batch puzzle: "(5)  Hard".
std::string batch_progress_text(std::int32_t remaining, std::string_view level_name);

// The next puzzle's level, symmetry and name, announced on the information
// line. A window starts its worker with them and finishes the step when the
// worker is done.
struct BatchStep {
    BatchChoice choice;
    std::string level_name;
};
BatchStep begin_batch_step(const StartOptions& options, const BatchServices& services);

// Writes the generated puzzle and counts it down in `options.batch_count`. A
// puzzle that could not be generated is reported and counted but not written,
// so the file never gets the previous puzzle again.
void finish_batch_step(StartOptions& options, BatchBlocks blocks, const BatchServices& services,
                       const BatchStep& step, const std::optional<GeneratedPuzzle>& generated,
                       BatchSummary& summary);

// One whole step with `services.generate`.
void run_batch_step(StartOptions& options, BatchBlocks blocks, const BatchServices& services,
                    BatchSummary& summary);

// Steps until the count is used up.
BatchSummary run_batch(StartOptions& options, BatchBlocks blocks, const BatchServices& services);

}  // namespace app
