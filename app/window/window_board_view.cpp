/*
 * Adapts the board's view interface onto the main window's board widget and the runtime services:
 * drawing, focus, keys, clipboard, beeps, messages, documents and started programs. Most calls go
 * straight to widget_. Enabling undo and redo and closing the window go through window_.
 */
#include "app/window/window_board_view.h"

#include "app/window/main_window.h"
#include "board/view/board_widget.h"
#include "runtime/beep.h"
#include "runtime/clipboard.h"
#include "runtime/desktop.h"
#include "runtime/message_hook.h"
#include "utility/detached_start.h"

namespace app::window {

void WindowBoardView::redraw_cell(int cell) {
    widget_.redraw_cell(cell);
}

void WindowBoardView::repaint_all() {
    widget_.repaint_all();
}

void WindowBoardView::font_changed() {
    widget_.font_changed();
}

bool WindowBoardView::window_active() const {
    return widget_.window_active();
}

void WindowBoardView::focus_cell(int cell, bool show_caret) {
    widget_.focus_cell(cell, show_caret);
}

void WindowBoardView::enable_undo_redo(bool undo, bool redo) {
    window_.controls().button(control::kUndo)->setEnabled(undo);
    window_.controls().button(control::kRedo)->setEnabled(redo);
}

void WindowBoardView::beep(board::BeepKind kind) {
    runtime::beep(kind == board::BeepKind::Error ? runtime::Beep::Error : runtime::Beep::Default);
}

bool WindowBoardView::right_button_down() const {
    return widget_.right_button_down();
}

void WindowBoardView::pass_key(int key_code) {
    widget_.pass_key(key_code);  // arrives as key_passed()
}

void WindowBoardView::request_close() {
    // The flag is set before close, so the closing code can tell this close came from Escape.
    window_.closing_by_escape_ = true;
    window_.close();
}

void WindowBoardView::copy_to_clipboard(std::string_view text) {
    // The clipboard gets both the text and an image of the grid area.
    runtime::set_clipboard(text, widget_.grab(widget_.grid_rect()).toImage());
}

std::string WindowBoardView::clipboard_text() {
    return runtime::clipboard_text();
}

void WindowBoardView::open_document(const std::string& path) {
    runtime::open_document(path);
}

void WindowBoardView::run_program(const std::string& program, const std::string& file) {
    // The file is one argument of its own: no shell splits or expands it.
    if (utility::start_detached({.program = program, .arguments = {file}, .run_as = {}}))
        runtime::beep(runtime::Beep::Error);
}

void WindowBoardView::show_message(std::string_view title, std::string_view text) {
    // Messages from the board are always shown with the error icon.
    runtime::message(&window_, text, runtime::MessageIcon::Error, title);
}

std::int64_t WindowBoardView::monotonic_centiseconds() {
    return widget_.monotonic_centiseconds();
}

board::KeyboardLayout WindowBoardView::keyboard_layout() {
    return widget_.keyboard_layout();
}

int WindowBoardView::key_for_symbol(unsigned char symbol) {
    return widget_.key_for_symbol(symbol);
}

int WindowBoardView::font_charset(int code_page) {
    return widget_.font_charset(code_page);
}

void WindowBoardView::symbols_changed() {
    widget_.symbols_changed();
}

}  // namespace app::window
