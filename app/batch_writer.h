// Writing one puzzle of a batch run to the output file:
//
//   out.txt    the text of the template (here "txt"), then for "txt" the
//              puzzle's title and a blank line, appended to the file
//   x.htm      another extension: the file is made anew and the run ends
//              after this puzzle
//   ab.sdk     template "sdk" or a short name or extension: the puzzle file
//              record is appended, unless the file is write-protected
//
// Failures are reported as "Error creating file:" messages and the run goes on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/puzzle_blocks.h"

namespace app {

// The text of the puzzle in a format ("txt", "htm", ...) or through a
// template file; empty when the format or template gives nothing.
using TextRenderer =
    std::function<std::string(std::string_view format, const board::VAL&, const board::PUZZLE&)>;

// Shows a message to the user (a message box, or standard error without one).
using ShowMessage = std::function<void(std::string_view text)>;

inline constexpr std::size_t kMaxRenderedBytes = 65535;

struct BatchWriteResult {
    bool written = false;
    bool last_puzzle = false;  // the output is not a text file: no more puzzles
};

struct BatchOutput {
    std::string file;           // the output file as the command line gave it
    std::string template_name;  // a format name or a template path
};

// A PDF book of the whole batch: the file ends in ".pdf" or the format is "pdf".
bool is_book_output(const BatchOutput& output);

BatchWriteResult write_batch_puzzle(const BatchOutput& output, const board::VAL& val,
                                    const board::PUZZLE& puzzle,
                                    const board::STRIKEOUTS& strikeouts, const TextRenderer& render,
                                    const ShowMessage& show);

}  // namespace app
