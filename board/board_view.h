// What the board model needs from the screen and the platform. The Qt board
// widget implements it; tests implement it with a recorder. The model calls
// it and never includes a widget header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace board {

enum class BeepKind { Default, Error };

// The keyboard layout in use, as far as the symbols depend on it.
struct KeyboardLayout {
    std::int64_t id = 0;
    int code_page = 1252;  // ANSI code page of the layout's language
};

class BoardView {
  public:
    virtual ~BoardView() = default;

    // Cell k (1-81) must be painted again: its value, fill, hint colour,
    // candidates or flags changed.
    virtual void redraw_cell(int cell) = 0;
    virtual void repaint_all() = 0;
    // The board font's face changed; rebuild the fonts.
    virtual void font_changed() = 0;
    virtual bool window_active() const = 0;
    // Give cell k the keyboard focus, with the caret shown at once or not.
    virtual void focus_cell(int cell, bool show_caret) = 0;
    virtual void enable_undo_redo(bool undo, bool redo) = 0;
    virtual void beep(BeepKind kind) = 0;
    virtual bool right_button_down() const = 0;

    // Keys the board does not handle itself go to the main window.
    virtual void pass_key(int key_code) = 0;
    virtual void request_close() = 0;
    // The focused control's input not yet applied (before an undo snapshot).
    virtual void commit_pending_input() = 0;

    // Replace the clipboard with the text, then add an image of the grid
    // window; read the clipboard's text for a paste.
    virtual void copy_to_clipboard(std::string_view text) = 0;
    virtual std::string clipboard_text() = 0;
    // After an export: open a file with the program the desktop associates
    // with it, or run a program with the file as its one argument.
    virtual void open_document(const std::string& path) = 0;
    virtual void run_program(const std::string& program, const std::string& argument) = 0;
    // A message box the user must see (information icon).
    virtual void show_message(std::string_view title, std::string_view text) = 0;

    // Monotonic clock in hundredths of a second; never steps back.
    virtual std::int64_t monotonic_centiseconds() = 0;

    virtual KeyboardLayout keyboard_layout() = 0;
    // The key code that types this byte on the current layout; 255 = none.
    virtual int key_for_symbol(unsigned char symbol) = 0;
    // The character set the board font offers for a code page (2 = the font
    // has only its own symbols).
    virtual int font_charset(int code_page) = 0;
    // The symbols were replaced after a layout change.
    virtual void symbols_changed() = 0;
};

}  // namespace board
