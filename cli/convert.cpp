#include "cli/convert.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "board/ascii_case.h"
#include "board/board.h"
#include "board/quiet_view.h"
#include "board/puzzle_file.h"
#include "board/template_text.h"

namespace cli {

namespace {

bool is_puzzle_file(std::string_view name, std::string_view bytes) {
    // SIZE 192 and LPHEADER 12, as every version writes them.
    return board::ends_with_ignoring_case(name, ".sdk") ||
           board::ends_with_ignoring_case(name, ".sdk_") ||
           bytes.starts_with(std::string_view("\xC0\0\x0C\0", 4));
}

std::optional<std::string> read_all(std::istream& stream) {
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) return std::nullopt;
    return std::move(text).str();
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
    board.InitBoard();
    board.NewPuzzle(false);
    if (is_puzzle_file(name, bytes)) {
        if (board::ReadPuzzleFile(name, bytes, val, &board, &strikeouts, &puzzle).code == 0)
            return std::nullopt;
    } else if (board.ParseText(bytes, true) == 0) {
        return std::nullopt;
    }
    if (format == "sdk") return board::WritePuzzleFile(val, puzzle, strikeouts);
    std::string text;
    board.RenderText(format, &text, board::kMaxRenderedText, false, true);
    return text;
}

int run_convert(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    std::ofstream file;
    if (!options.output.empty()) {
        file.open(options.output, std::ios::binary | std::ios::trunc);
        if (!file) {
            err << "redizi-engine: cannot write " << options.output << "\n";
            return 1;
        }
    }
    std::ostream& target = options.output.empty() ? out : file;
    const std::vector<std::string> inputs =
        options.files.empty() ? std::vector<std::string>{"-"} : options.files;
    int status = 0;
    for (const std::string& name : inputs) {
        std::ifstream input;
        if (name != "-") input.open(name, std::ios::binary);
        const auto bytes = name == "-" ? read_all(in) : input ? read_all(input) : std::nullopt;
        const std::string shown = name == "-" ? "standard input" : name;
        if (!bytes) {
            err << "redizi-engine: cannot read " << shown << "\n";
            status = 1;
            continue;
        }
        const auto converted = convert_puzzle(name == "-" ? "" : name, *bytes, options.to);
        if (!converted) {
            err << "redizi-engine: " << shown << ": no puzzle found\n";
            status = 1;
            continue;
        }
        target << *converted;
    }
    target.flush();
    if (!target) {
        err << "redizi-engine: writing failed\n";
        return 1;
    }
    return status;
}

}  // namespace cli
