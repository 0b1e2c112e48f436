/*
 * Converts puzzles between the program's puzzle-file form and its text layouts. convert_puzzle
 * builds a fresh Board on a quiet view, picks the file reader or the text parser by name or
 * leading bytes, and writes the result as a puzzle file or as rendered text. run_convert reads
 * each named file, or standard input, whole. It sends each result to standard output, or collects
 * all results and atomically replaces the output file only when every input succeeded. It refuses
 * beforehand when the output file is one of the inputs.
 */
#include "cli/convert.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

#include "board/ascii_case.h"
#include "board/board.h"
#include "board/puzzle_file.h"
#include "board/quiet_view.h"
#include "board/template_text.h"
#include "utility/atomic_file.h"

namespace cli {

namespace {

// The name test ignores case, so "GAME.SDK" counts. A name without the extension can still qualify
// by its first four bytes.
bool is_puzzle_file(std::string_view name, std::string_view bytes) {
    // SIZE 192 and LPHEADER 12, as every version writes them.
    return board::ends_with_ignoring_case(name, ".sdk") ||
           board::ends_with_ignoring_case(name, ".sdk_") ||
           bytes.starts_with(std::string_view("\xC0\0\x0C\0", 4));
}

std::optional<std::string> read_all(std::istream& stream) {
    std::ostringstream text;
    text << stream.rdbuf();
    // Only a hard stream error counts as a failure; an empty stream gives an empty string.
    if (stream.bad()) return std::nullopt;
    return std::move(text).str();
}

// The input that is the file `output` itself (the same device and inode,
// whatever the names), if any; standard input is read whole before the
// output is replaced, so it may be the output.
std::optional<std::string> input_that_is(const std::string& output,
                                         const std::vector<std::string>& inputs) {
    for (const std::string& name : inputs) {
        std::error_code error;
        // "-" is skipped because standard input is read in full first. With the error overload, a
        // missing output file compares unequal instead of throwing.
        if (name != "-" && std::filesystem::equivalent(name, output, error)) return name;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> convert_puzzle(std::string_view name, std::string_view bytes,
                                          std::string_view format) {
    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};
    const board::BoardSwitches switches{};
    board::QuietView view;
    board::Board board(view, {val, puzzle, strikeouts}, switches);
    // NewPuzzle(false) after InitBoard gives an empty puzzle for the reader or parser to fill.
    board.InitBoard();
    board.NewPuzzle(false);
    if (is_puzzle_file(name, bytes)) {
        // A result code of 0 means the file gave no puzzle.
        if (board::ReadPuzzleFile(name, bytes, val, &board, &strikeouts, &puzzle).code == 0)
            return std::nullopt;
    } else if (board.ParseText(bytes, true) == 0) {
        return std::nullopt;
    }
    // Only the exact format "sdk" writes puzzle-file bytes. Any other format name goes to
    // RenderText, limited to kMaxRenderedText.
    if (format == "sdk") return board::WritePuzzleFile(val, puzzle, strikeouts);
    std::string text;
    board.RenderText(format, &text, board::kMaxRenderedText, false, true);
    return text;
}

int run_convert(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> inputs =
        options.files.empty() ? std::vector<std::string>{"-"} : options.files;
    const bool to_file = !options.output.empty();
    if (to_file) {
        if (const auto input = input_that_is(options.output, inputs)) {
            err << "redizi-engine: the output " << options.output << " is the input " << *input
                << "; write to another file\n";
            // This check runs before any input is read, so nothing is written or replaced.
            return 2;
        }
    }
    // Into a file: everything is converted first, and the file replaced only
    // when every input was read, so a failed run leaves it as it was.
    std::string collected;
    int status = 0;
    for (const std::string& name : inputs) {
        std::ifstream input;
        if (name != "-") input.open(name, std::ios::binary);
        // A named file that fails to open gives no bytes, the same as a read error.
        const auto bytes = name == "-" ? read_all(in) : input ? read_all(input) : std::nullopt;
        const std::string shown = name == "-" ? "standard input" : name;
        if (!bytes) {
            err << "redizi-engine: cannot read " << shown << "\n";
            status = 1;
            continue;
        }
        // Standard input gets an empty name, so only its leading bytes can mark it as a puzzle
        // file.
        const auto converted = convert_puzzle(name == "-" ? "" : name, *bytes, options.to);
        if (!converted) {
            err << "redizi-engine: " << shown << ": no puzzle found\n";
            status = 1;
            continue;
        }
        if (to_file)
            collected += *converted;
        else
            out << *converted;
    }
    if (!to_file) {
        out.flush();
        // Results already written stay on standard output even when some input failed; only the
        // exit status reports it.
        if (!out) {
            err << "redizi-engine: writing failed\n";
            return 1;
        }
        return status;
    }
    if (status != 0) {
        err << "redizi-engine: " << options.output << " left as it was\n";
        return status;
    }
    if (const std::error_code error = utility::replace_file_atomically(options.output, collected)) {
        err << "redizi-engine: cannot write " << options.output << ": " << error.message() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace cli
