#include "cli/convert.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "board/board.h"
#include "board/puzzle_file.h"
#include "board/template_text.h"

namespace cli {

namespace {

// The board without a screen: nothing to draw, no clipboard, no keyboard.
class QuietView : public board::BoardView {
  public:
    void redraw_cell(int) override {}
    void repaint_all() override {}
    void font_changed() override {}
    bool window_active() const override { return false; }
    void focus_cell(int, bool) override {}
    void enable_undo_redo(bool, bool) override {}
    void beep(board::BeepKind) override {}
    bool right_button_down() const override { return false; }
    void pass_key(int) override {}
    void request_close() override {}
    void commit_pending_input() override {}
    void copy_to_clipboard(std::string_view) override {}
    std::string clipboard_text() override { return {}; }
    void open_document(const std::string&) override {}
    void run_program(const std::string&, const std::string&) override {}
    void show_message(std::string_view, std::string_view) override {}
    std::int64_t monotonic_centiseconds() override { return 0; }
    board::KeyboardLayout keyboard_layout() override { return {}; }
    int key_for_symbol(unsigned char) override { return board::kNoKey; }
    int font_charset(int) override { return 0; }
    void symbols_changed() override {}
};

bool is_puzzle_file(std::string_view name, std::string_view bytes) {
    auto ends_with = [&](std::string_view suffix) {
        if (name.size() < suffix.size()) return false;
        return std::equal(
            suffix.begin(), suffix.end(), name.end() - suffix.size(),
            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    // SIZE 192 and LPHEADER 12, as every version writes them.
    return ends_with(".sdk") || ends_with(".sdk_") ||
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
    QuietView view;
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
