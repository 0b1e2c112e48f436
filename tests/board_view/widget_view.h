// The board's view for tests: the drawing side goes to a BoardWidget, as the
// main window does it; beeps, clipboard and the rest are recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board_view.h"
#include "board/view/board_widget.h"

namespace board_view_test {

// Forwards drawing, focus, timing, keyboard and symbol calls to the wrapped BoardWidget, so tests
// see what the main window would draw. Beeps, close requests and clipboard text are kept in public
// fields for tests to inspect. Document, program, message, undo/redo and pending-input calls do
// nothing.
class WidgetView : public board::BoardView {
  public:
    // The widget is held by reference, so it must outlive this view.
    explicit WidgetView(board_view::BoardWidget& widget) : widget_(widget) {}

    // Each beep is appended in call order, so a test can compare the whole sequence.
    std::vector<board::BeepKind> beeps;
    int close_requests = 0;
    std::string clipboard;

    void redraw_cell(int cell) override { widget_.redraw_cell(cell); }
    void repaint_all() override { widget_.repaint_all(); }
    void font_changed() override { widget_.font_changed(); }
    bool window_active() const override { return widget_.window_active(); }
    void focus_cell(int cell, bool show_caret) override { widget_.focus_cell(cell, show_caret); }
    void enable_undo_redo(bool, bool) override {}
    void beep(board::BeepKind kind) override { beeps.push_back(kind); }
    bool right_button_down() const override { return widget_.right_button_down(); }
    void pass_key(int key_code) override { widget_.pass_key(key_code); }
    void request_close() override { ++close_requests; }
    void commit_pending_input() override {}
    void copy_to_clipboard(std::string_view text) override { clipboard = std::string(text); }
    // Returns what copy_to_clipboard last stored, so a copy and a paste round-trip inside one test
    // without the system clipboard.
    std::string clipboard_text() override { return clipboard; }
    void open_document(const std::string&) override {}
    void run_program(const std::string&, const std::string&) override {}
    void show_message(std::string_view, std::string_view) override {}
    std::int64_t monotonic_centiseconds() override { return widget_.monotonic_centiseconds(); }
    board::KeyboardLayout keyboard_layout() override { return widget_.keyboard_layout(); }
    int key_for_symbol(unsigned char symbol) override { return widget_.key_for_symbol(symbol); }
    int font_charset(int code_page) override { return widget_.font_charset(code_page); }
    void symbols_changed() override { widget_.symbols_changed(); }

  private:
    board_view::BoardWidget& widget_;
};

}  // namespace board_view_test
