// A BoardView that records what the board asked of the screen and lets a
// test set the clock, the active window and the keyboard.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_view.h"

namespace board_test {

// A test double for BoardView. Each call the board makes is counted or stored in a public field,
// and each query is answered from a field the test sets, so a test can drive the board and then
// inspect what reached the screen.
class RecordingView : public board::BoardView {
  public:
    // This is a set, so a cell redrawn more than once appears once, and cells come out in
    // ascending order.
    std::set<int> redrawn;
    int repaints = 0;
    int font_changes = 0;
    bool active = true;
    // Every focus request is kept in order, duplicates included.
    std::vector<int> focused;
    bool undo_enabled = false;
    bool redo_enabled = false;
    std::vector<board::BeepKind> beeps;
    bool right_button = false;
    std::vector<int> passed_keys;
    int close_requests = 0;
    int copies = 0;
    std::string clipboard;
    std::vector<std::string> opened;
    std::vector<std::string> runs;
    std::vector<std::string> messages;
    // The clock read by monotonic_centiseconds moves only when a test assigns it.
    std::int64_t now = 0;
    board::KeyboardLayout layout{};
    int font_set = 0;
    int symbol_changes = 0;

    void redraw_cell(int cell) override { redrawn.insert(cell); }
    void repaint_all() override { ++repaints; }
    void font_changed() override { ++font_changes; }
    bool window_active() const override { return active; }
    void focus_cell(int cell, bool) override { focused.push_back(cell); }
    void enable_undo_redo(bool undo, bool redo) override {
        undo_enabled = undo;
        redo_enabled = redo;
    }
    void beep(board::BeepKind kind) override { beeps.push_back(kind); }
    bool right_button_down() const override { return right_button; }
    void pass_key(int key_code) override { passed_keys.push_back(key_code); }
    void request_close() override { ++close_requests; }
    // Nothing is ever pending here, so this does nothing.
    void commit_pending_input() override {}
    void copy_to_clipboard(std::string_view text) override {
        ++copies;
        clipboard = std::string(text);
    }
    // Returns what the last copy_to_clipboard stored, so a copy followed by a paste round-trips
    // within one test.
    std::string clipboard_text() override { return clipboard; }
    void open_document(const std::string& path) override { opened.push_back(path); }
    void run_program(const std::string& program, const std::string& argument) override {
        runs.push_back(program + " " + argument);
    }
    void show_message(std::string_view title, std::string_view text) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }
    std::int64_t monotonic_centiseconds() override { return now; }
    board::KeyboardLayout keyboard_layout() override { return layout; }
    // Letters and digits type with their own key; everything else has none.
    int key_for_symbol(unsigned char symbol) override {
        // Subtracting 32 gives the upper-case code, so 'q', which is 113, becomes 81, 'Q'.
        if (symbol >= 'a' && symbol <= 'z') return symbol - 32;
        if ((symbol >= 'A' && symbol <= 'Z') || (symbol >= '0' && symbol <= '9')) return symbol;
        // 255 is the answer for every symbol that has no key.
        return 255;
    }
    // Every font reports the same charset, set through font_set.
    int font_charset(int) override { return font_set; }
    void symbols_changed() override { ++symbol_changes; }
};

}  // namespace board_test
