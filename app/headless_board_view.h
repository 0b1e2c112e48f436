// The board's view when there is no window: nothing is painted, nobody
// types, and a message the user must see goes to standard error, so that no
// box ever waits for a click.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "board/board_view.h"

namespace app {

// Prints a message box's text as lines on `stream`: CR LF becomes a line end.
void print_message(std::FILE* stream, std::string_view text);

class HeadlessBoardView : public board::BoardView {
  public:
    explicit HeadlessBoardView(std::FILE* messages = stderr) : messages_(messages) {}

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
    // There is no clipboard to fill without a desktop.
    void copy_to_clipboard(std::string_view) override {}
    std::string clipboard_text() override { return {}; }
    void open_document(const std::string&) override {}
    void run_program(const std::string&, const std::string&) override {}
    void show_message(std::string_view, std::string_view text) override {
        print_message(messages_, text);
    }
    std::int64_t monotonic_centiseconds() override;
    board::KeyboardLayout keyboard_layout() override { return {}; }
    int key_for_symbol(unsigned char) override { return 255; }
    int font_charset(int) override { return 0; }
    void symbols_changed() override {}

  private:
    std::FILE* messages_;
};

}  // namespace app
