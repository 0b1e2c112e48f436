// The board model's view in the main window: drawing goes to the board
// widget, everything else (undo buttons, beeps, keys the board passes on,
// clipboard, messages) to the window and the runtime.
#pragma once

#include "board/board_view.h"

namespace board_view {
class BoardWidget;
}

namespace app::window {

class MainWindow;

class WindowBoardView : public board::BoardView {
  public:
    WindowBoardView(MainWindow& window, board_view::BoardWidget& widget)
        : window_(window), widget_(widget) {}

    void redraw_cell(int cell) override;
    void repaint_all() override;
    void font_changed() override;
    bool window_active() const override;
    void focus_cell(int cell, bool show_caret) override;
    void enable_undo_redo(bool undo, bool redo) override;
    void beep(board::BeepKind kind) override;
    bool right_button_down() const override;
    void pass_key(int key_code) override;
    void request_close() override;
    void commit_pending_input() override {}
    void copy_to_clipboard(std::string_view text) override;
    std::string clipboard_text() override;
    void open_document(const std::string& path) override;
    void run_program(const std::string& program, const std::string& argument) override;
    void show_message(std::string_view title, std::string_view text) override;
    std::int64_t monotonic_centiseconds() override;
    board::KeyboardLayout keyboard_layout() override;
    int key_for_symbol(unsigned char symbol) override;
    int font_charset(int code_page) override;
    void symbols_changed() override;

  private:
    MainWindow& window_;
    board_view::BoardWidget& widget_;
};

}  // namespace app::window
