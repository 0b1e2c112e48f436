// Solve, Complete, Check and Info on the solver worker, what the user sees
// when a job has ended, and the completion check after every change of a cell.
#include <QProgressBar>
#include <QTimer>
#include <fstream>
#include <iterator>

#include <utility>

#include "app/window/main_window.h"
#include "app/window/solver_worker.h"
#include "app/window/window_batch.h"
#include "board/puzzle_file.h"
#include "board/text_fields.h"
#include "board/view/board_widget.h"
#include "dialogs/puzzle_information_window.h"
#include "runtime/beep.h"
#include "runtime/message_hook.h"
#include "runtime/window_messages.h"

namespace app::window {

namespace {

using dialogs::LangKey;

// This is the same consecutive-key mapping as in the new-puzzle code. It is called only with
// ratings 1..8.
LangKey level_name_key(int level) {
    return static_cast<LangKey>(static_cast<int>(LangKey::ItemNewPuzzle1) + level - 1);
}

void sound(Sound kind) {
    // Sound::None stays silent, Error gives the error beep, and any other kind the default beep.
    if (kind != Sound::None)
        runtime::beep(kind == Sound::Error ? runtime::Beep::Error : runtime::Beep::Default);
}

}  // namespace

void MainWindow::solve_or_complete() {
    // In play with every cell filled there is nothing to solve, so only the completion check runs.
    // It is told whether a cell changed since the snapshot.
    if (!edit_mode() && board_->RecountValues() == board::kCells) {
        completion_check(board_->CellChangedSinceSnapshot());
        return;
    }
    // Edit mode completes the typed-in puzzle, and play mode solves it.
    start_solver_command(edit_mode() ? SolverMode::Complete : SolverMode::Solve);
}

void MainWindow::check_puzzle() {
    start_solver_command(SolverMode::Count);
}

void MainWindow::puzzle_information() {
    start_solver_command(SolverMode::Statistics);
}

bool MainWindow::start_solver_command(SolverMode mode) {
    // An empty board starts no job. It gets a warning and a redraw, and returns false.
    if (board_->RecountValues() == 0) {
        show_notice(LangKey::TableEmpty, 0, NoticeIcon::Warning);
        board_->Refresh(false);
        board_widget_->repaint_all();
        return false;
    }
    // Only Solve snapshots first, so the solved board can be compared with the player's.
    if (mode == SolverMode::Solve) board_->Snapshot();
    controls_->progress()->setValue(0);
    save_working_puzzle();
    // Only Solve and Complete clear the play actions and turn OK into Cancel. Count and Statistics
    // run without a Cancel button.
    const bool cancellable = mode == SolverMode::Solve || mode == SolverMode::Complete;
    if (cancellable) play_actions_.clear();
    if (mode == SolverMode::Complete) {
        // Complete restarts the clock, because the completed puzzle is then played from zero.
        board_->ClockCommand(board::clock_command::kReset);
        show_time();
    }
    if (!start_solver(mode)) return false;
    if (cancellable) {
        controls_->set_ok_button(services_.language, LangKey::BtnCancel);
        controls_->button(control::kOk)->setCursor(Qt::PointingHandCursor);
    }
    return true;
}

bool MainWindow::start_solver(SolverMode mode) {
    SolverInput input;
    input.mode = mode;
    // Cells are numbered from 1 on the board but stored from 0 in the input. Each cell's own
    // candidates are cut to the digit bits.
    for (int k = 1; k <= board::kCells; ++k) {
        input.grid[k - 1] = static_cast<std::uint8_t>(board::digit_of(val_, k));
        input.own[k - 1] = static_cast<engine::Mask>(puzzle_.CURTIP[k].get()) & engine::kDigitBits;
    }
    // A rating is requested only when completing a puzzle that has no caption yet.
    input.rate = mode == SolverMode::Complete && board::field_text(val_.CAPTION).empty();
    if (!solver_->start(input, this)) {
        runtime::beep(runtime::Beep::Error);
        return false;
    }
    setCursor(Qt::BusyCursor);
    // Once busy is set, completion_check returns early until back_to_idle clears it.
    switches_.busy = true;
    return true;
}

bool MainWindow::finish_solver() {
    const std::optional<SolverOutcome> outcome = solver_->finish();
    // Without an outcome there was no solver job to end, and the caller moves on to the worker.
    if (!outcome) return false;
    if (!outcome->cancelled) apply_solver_outcome(*outcome);
    // Complete empties the play actions; a puzzle that the opening of its
    // file made playable is a puzzle opened, and gets them now.
    if (std::exchange(opening_completes_, false) && outcome->mode == SolverMode::Complete &&
        !edit_mode())
        load_play_actions();
    congratulate_ = false;
    // Only a completion found valid earns the completion action.
    const bool completion_action = std::exchange(completion_action_due_, false) &&
                                   !outcome->cancelled &&
                                   outcome->mode == SolverMode::SilentCheck &&
                                   !outcome->result.too_few && outcome->result.valid;
    // The window goes idle before the completion action runs, so the action finds it no longer
    // busy.
    back_to_idle();
    if (completion_action) run_completion_action();
    if (check_and_close_) {
        checked_valid_ = outcome->mode == SolverMode::SilentCheck && !outcome->result.too_few &&
                         outcome->result.valid;
        // The zero-delay shutdown runs after this call returns, and checked_valid_ is set
        // beforehand.
        QTimer::singleShot(0, this, [this] { request_shut_down(); });
    }
    return true;
}

void MainWindow::apply_solver_outcome(const SolverOutcome& outcome) {
    const SolverVerdict verdict = solver_verdict(outcome.mode, outcome.result, congratulate_);
    if (verdict.take_solution) take_solution(outcome.mode, outcome.result);
    // Clearing the solution zeroes ORG for all cells.
    if (verdict.clear_solution)
        for (int k = 1; k <= board::kCells; ++k) puzzle_.ORG[k] = 0;
    sound(verdict.sound);
    if (verdict.show_statistics) show_puzzle_information(outcome.result);
    if (!verdict.message) return;
    const bool completed = *verdict.message == LangKey::Completed;
    // The Completed message gets the elapsed time as its argument, and other messages get the
    // verdict's argument. Completion also posts kMsgCompletedShown.
    show_notice(*verdict.message, completed ? val_.DWTIME.get() : verdict.argument, verdict.icon);
    if (completed) runtime::post_message(this, {kMsgCompletedShown, 0, 0});
}

void MainWindow::show_puzzle_information(const SolverResult& result) {
    dialogs::PuzzleInformationWindow window(
        this, {services_.language, services_.help, services_.settings}, result.stats,
        result.filled);
    // information_window_ points at the stack window only while exec runs, and is reset
    // afterwards.
    information_window_ = &window;
    window.exec();
    information_window_ = nullptr;
}

void MainWindow::take_solution(SolverMode mode, const SolverResult& result) {
    const bool complete = mode == SolverMode::Complete;
    for (int k = 1; k <= board::kCells; ++k) {
        const std::uint8_t digit = result.solution[k - 1];
        puzzle_.ORG[k] = digit;
        // Solve writes the solution into the cells. Complete leaves the cells alone and marks each
        // filled cell as a given.
        if (!complete) {
            val_.V[k] = digit;
        } else if (board::digit_of(val_, k) != 0) {
            puzzle_.FLAGS[k] |= board::kGiven;
        }
    }
    if (complete) {
        puzzle_.MODUS &= ~board::kEditMode;
        for (int k = 1; k <= board::kCells; ++k) puzzle_.CURTIP[k] = board::kNewPuzzleCandidates;
        // Only a rating of 1..8 sets the level and its caption. Any other rating leaves them
        // unchanged.
        if (result.rating >= 1 && result.rating <= 8) {
            board_->SetLevel(result.rating);
            board::set_field_text(val_.CAPTION,
                                  services_.language.GetLangText(level_name_key(result.rating)));
        }
        update_caption();
    }
    board_->RecountValues();
    board_->RecountGivens();
    // The board that the solver filled is no completion of the player's.
    completion_.mark_reported();
    // While Refresh runs, any completion_check returns at once, because the filled board is the
    // solver's work.
    suppress_completion_check_ = true;
    board_->Refresh(true);
    suppress_completion_check_ = false;
    board_widget_->repaint_all();
}

void MainWindow::completion_check(bool cell_changed) {
    // No check runs without a solver, while suppressed, or while busy. The last case covers a
    // SilentCheck that is still running.
    if (solver_ == nullptr || suppress_completion_check_ || busy()) return;
    CompletionState state;
    state.filled = board_->RecountValues();
    state.cell_changed = cell_changed;
    state.edit_mode = edit_mode();
    state.batch = batch_ != nullptr && batch_->active();
    state.play_list_action = play_actions_.completion().has_value();
    const CompletionAction action = completion_.after_change(state);
    switch (action) {
        case CompletionAction::None:
            return;
        case CompletionAction::CheckQuietly:
        case CompletionAction::CheckThenPlayListAction:
            congratulate_ = false;
            break;
        case CompletionAction::CheckAndCongratulate:
            congratulate_ = true;
            break;
    }
    // Only CheckThenPlayListAction makes the completion action due. finish_solver then runs it
    // after a valid check.
    completion_action_due_ = action == CompletionAction::CheckThenPlayListAction;
    start_solver(SolverMode::SilentCheck);
}

void MainWindow::check_file_and_close() {
    check_and_close_ = true;
    // A file that cannot be read leaves the board empty, which the check
    // refuses as having too many solutions.
    const std::string& path = services_.options.output_file;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The puzzle is read only if the file opened and is not empty. Otherwise the board is left as
    // it was.
    if (file && !bytes.empty()) {
        suppress_completion_check_ = true;
        board::ReadPuzzleFile(path, bytes, val_, board_.get(), &strikeouts_, &puzzle_);
        suppress_completion_check_ = false;
    }
    board_->RecountValues();
    // If the check cannot start, the window shuts down at once instead of after finish_solver.
    if (!start_solver(SolverMode::SilentCheck)) request_shut_down();
}

void MainWindow::show_notice(LangKey key, std::int64_t argument, NoticeIcon icon) {
    runtime::MessageRequest request;
    request.text = services_.language.GetLangText(key, {}, argument);
    request.icon = icon == NoticeIcon::Information ? runtime::MessageIcon::Information
                                                   : runtime::MessageIcon::Warning;
    request.parent = this;
    runtime::message(request);
}

}  // namespace app::window
