// The board's view when nobody looks: nothing is painted, nobody types, no
// clipboard, no clock. Programs without a window start from it.
#pragma once

#include <string>
#include <string_view>

#include "board/board_view.h"
#include "board/symbols.h"

namespace board {

class QuietView : public BoardView {
  public:
    // An active view lets the current-cell operations work (a tool that
    // steps through a puzzle); an inactive one is a window never shown.
    explicit QuietView(bool active = false) : active_(active) {}

    void redraw_cell(int) override {}
    void repaint_all() override {}
    void font_changed() override {}
    bool window_active() const override { return active_; }
    void focus_cell(int, bool) override {}
    void enable_undo_redo(bool, bool) override {}
    void beep(BeepKind) override {}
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
    KeyboardLayout keyboard_layout() override { return {}; }
    int key_for_symbol(unsigned char) override { return kNoKey; }
    int font_charset(int) override { return 0; }
    void symbols_changed() override {}

  private:
    bool active_;
};

}  // namespace board
