// Hint, Solve next step and Fill naked singles: the board's step service and
// its message on the information line.
#include <QLabel>

#include "app/window/main_window.h"
#include "board/next_step.h"
#include "board/view/board_widget.h"
#include "engine/grid.h"
#include "runtime/beep.h"
#include "runtime/popup_menu.h"

namespace app::window {

namespace {

// The menu's items (its separator has no number).
enum SolveNextItem { kSolveNextItem = 1, kFillSinglesItem = 2 };

// Cell k of the board goes to grid[k - 1], so cell 1 fills grid[0] and cell kCells fills the last
// entry.
engine::CellGrid grid_of(const board::VAL& val) {
    engine::CellGrid grid{};
    for (int k = 1; k <= board::kCells; ++k)
        grid[k - 1] = static_cast<std::uint8_t>(board::digit_of(val, k));
    return grid;
}

}  // namespace

void MainWindow::hint(bool apply) {
    int cell = 0;
    // NextStep stores the cell it found. With apply true it also makes the step. Its return code
    // picks the message.
    const int code = board_->NextStep(&cell, apply, false);
    board_widget_->repaint_all();
    show_hint_message(hint_message(services_.language, code, puzzle_.SHOWTIP != 0));
}

void MainWindow::fill_naked_singles() {
    // A repeated digit would come back as one single filled.
    if (engine::grid_has_conflict(grid_of(val_))) {
        board_->ClearHintColours();
        board_widget_->repaint_all();
        show_hint_message(
            hint_message(services_.language, board::step_code::kConflict, puzzle_.SHOWTIP != 0));
        return;
    }
    int last_search = 0;
    const int placed = board_->NextStep(&last_search, true, true);
    board_widget_->repaint_all();
    // The run stopped at a cell without candidates: the grid is insoluble.
    show_hint_message(
        last_search < 0
            ? hint_message(services_.language, board::step_code::kConflict, puzzle_.SHOWTIP != 0)
            : singles_message(services_.language, placed));
}

void MainWindow::solve_next_menu() {
    const runtime::MenuChoice choice =
        runtime::show_popup_menu(this, solve_next_menu_text(services_.language),
                                 menu_position(control::kSolveNext), menu_look());
    if (choice.item == kSolveNextItem) hint(true);
    if (choice.item == kFillSinglesItem) fill_naked_singles();
}

// With no step found, completion is checked first; a full board then shows no message at all. The
// line is red or yellow. Its text is white only when the line is red and the skin's text colour is
// white. Error sounds beep with the error tone.
void MainWindow::show_hint_message(const HintMessage& message) {
    if (message.no_step) {
        completion_check(board_->CellChangedSinceSnapshot());
        if (board_->RecountValues() == board::kCells) return;
    }
    QPalette colours = controls_->string_info()->palette();
    const bool white_text = skin_colours(skin_).text == QColor(Qt::white);
    colours.setColor(QPalette::Window, message.red ? QColor(255, 0, 0) : QColor(255, 255, 0));
    colours.setColor(QPalette::WindowText, message.red && white_text ? Qt::white : Qt::black);
    controls_->string_info()->setPalette(colours);
    show_information(message.text);
    information_.set_help_context(message.help_context);
    if (message.sound != Sound::None)
        runtime::beep(message.sound == Sound::Error ? runtime::Beep::Error
                                                    : runtime::Beep::Default);
}

}  // namespace app::window
