/*
 * Runs a batch without a window. A board built on a headless view renders the puzzles, and every
 * message is printed to the given stream.
 */
#include "app/headless_batch.h"

#include <string>

#include "app/headless_board_view.h"
#include "board/board.h"

namespace app {

int run_headless_batch(StartOptions& options, const GeneratePuzzle& generate,
                       const RandomInRange& random, std::FILE* messages) {
    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};
    HeadlessBoardView view(messages);
    const board::BoardSwitches switches;
    board::Board board(view, {val, puzzle, strikeouts}, switches);

    // The renderer ignores the blocks it is handed and renders the board's own blocks. These are
    // the same val and puzzle that the run fills.
    const auto render = [&board](std::string_view format, const board::VAL&, const board::PUZZLE&) {
        std::string text;
        board.RenderText(format, &text, kMaxRenderedBytes, false, true);
        return text;
    };
    const auto print = [messages](std::string_view text) { print_message(messages, text); };
    // One print function serves for both user messages and progress. No book callback is set, so
    // every puzzle goes through the file writer.
    const BatchServices services{generate, render, print, print, random, english_level_text};
    const BatchSummary summary = run_batch(options, {val, puzzle, strikeouts}, services);
    // The written count plays no part here, so a batch of zero puzzles also ends with status 0.
    return summary.not_generated == 0 && summary.not_written == 0 ? 0 : 1;
}

}  // namespace app
