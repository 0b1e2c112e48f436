// The administrator's play actions while a puzzle is solved: loaded from the
// configuration file when a puzzle starts, fired by the solving time, by the
// filled cells and by the completion, and run with the window out of the way
// while the action's program is waited for.
#include <QTimer>
#include <utility>

#include "app/play_action_reader.h"
#include "app/window/main_window.h"
#include "app/window/program_wait.h"
#include "app/window/window_batch.h"
#include "runtime/desktop.h"
#include "utility/detached_start.h"

namespace app::window {

namespace {

constexpr int kWaitForProgram = 1;
constexpr int kMinimiseAndWait = 2;
// A program that ran this long has had the user's attention: the window
// minimised for it comes back.
constexpr auto kRestoreAfter = std::chrono::seconds(4);

}  // namespace

void MainWindow::load_play_actions(bool generating) {
    play_actions_.clear();
    if (edit_mode() || (batch_ != nullptr && batch_->active())) return;
    // A generated puzzle arrives later from the worker: until then no cell
    // counts, and the list is based again on it (on_finished).
    play_actions_.assign(read_play_actions(services_.options.program_folder),
                         generating ? PuzzleProgress{} : puzzle_progress());
}

PuzzleProgress MainWindow::puzzle_progress() const {
    return {board_->count_givens(), board_->RecountValues(), val_.DWTIME.get()};
}

void MainWindow::timer_actions() {
    if (play_action_running()) return;
    if (const auto action = play_actions_.take_due_timer(val_.DWTIME.get()))
        run_play_action(*action, {});
}

void MainWindow::cell_actions() {
    if (suppress_completion_check_ || busy() || edit_mode() || play_action_running() ||
        (batch_ != nullptr && batch_->active()))
        return;
    // Each fired action is followed by the walk again, after its program.
    if (const auto action = play_actions_.take_due_cell(board_->RecountValues()))
        run_play_action(*action, [this] { cell_actions(); });
}

void MainWindow::run_completion_action() {
    if (play_action_running()) {
        completion_after_wait_ = true;
        return;
    }
    const std::optional<PlayAction> action = play_actions_.completion();
    if (!action) return;
    play_actions_.clear();
    run_play_action(*action, [this] { move_on_in_play_list(); });
}

void MainWindow::run_play_action(const PlayAction& action, std::function<void()> then) {
    const bool minimise = action.wait == kMinimiseAndWait;
    const bool waits = (action.wait == kWaitForProgram || minimise) && !action.open_with.empty();
    if (!minimise && !waits) {
        open_play_action_file(action);
        after_play_action(then);
        return;
    }
    // The window steps aside once the event that fired the action is done:
    // the board's own handling of a key would start the clock again.
    play_action_starting_ = true;
    QTimer::singleShot(0, this, [this, action, then = std::move(then), minimise, waits] {
        play_action_starting_ = false;
        pause_clock();
        if (minimise) showMinimized();
        if (!waits) {
            open_play_action_file(action);
            after_play_action(then);
            return;
        }
        hide();
        const ProgramWait::Ended back = [this, minimise, then](auto took) {
            show_after_program(minimise, took);
            after_play_action(then);
        };
        // A program that cannot start is not reported: the window is back at once.
        if (!program_wait_->start(action.open_with, {action.file}, back)) back({});
    });
}

void MainWindow::after_play_action(const std::function<void()>& then) {
    if (then) then();
    if (std::exchange(completion_after_wait_, false)) run_completion_action();
}

bool MainWindow::play_action_running() const {
    return play_action_starting_ || program_wait_->waiting();
}

void MainWindow::open_play_action_file(const PlayAction& action) {
    // Failures are not reported: the action is the administrator's, not the player's.
    if (action.open_with.empty()) {
        runtime::open_document(action.file);
        return;
    }
    // The file is one argument of its own: no shell splits or expands it.
    [[maybe_unused]] const std::error_code ignored = utility::start_detached(
        {.program = action.open_with, .arguments = {action.file}, .run_as = {}});
}

void MainWindow::show_after_program(bool minimised, std::chrono::steady_clock::duration took) {
    if (minimised && took < kRestoreAfter) {
        showMinimized();
    } else {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        activateWindow();
    }
    board_->ClockCommand(board::clock_command::kStart);
}

}  // namespace app::window
