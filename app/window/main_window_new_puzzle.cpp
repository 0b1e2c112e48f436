// New puzzles: the New button and its menu, F4, the generation on the worker
// with its progress and Cancel, the batch run, and the way back to idle.
#include <QApplication>
#include <QProgressBar>

#include "app/batch_writer.h"
#include "app/engine_generation.h"
#include "app/headless_board_view.h"
#include "app/window/generation_worker.h"
#include "app/window/later_commands.h"
#include "app/window/main_window.h"
#include "app/window/new_puzzle_menu.h"
#include "app/window/puzzle_handover.h"
#include "app/window/solver_worker.h"
#include "app/window/window_batch.h"
#include "board/text_fields.h"
#include "board/view/board_widget.h"
#include "dialogs/ask_box.h"
#include "dialogs/text_utilities.h"
#include "runtime/beep.h"
#include "runtime/message_hook.h"
#include "runtime/popup_menu.h"
#include "runtime/screen_presence.h"
#include "runtime/text_codec.h"

namespace app::window {

namespace {

using dialogs::LangKey;

// The empty puzzle's hint: OK and Help.
constexpr int kAskOkAndHelp = 17;

LangKey level_key(int level) {
    return static_cast<LangKey>(static_cast<int>(LangKey::ItemNewPuzzle1) + level - 1);
}

}  // namespace

void MainWindow::new_puzzle_menu(bool symmetric, bool deferred) {
    // The flag is stored before the menu appears, so a level picked from this menu generates with
    // it. It stays in force for later generations until the next call.
    symmetric_ = symmetric;
    // A deferred menu goes to defer_menu and is not shown now. Either way the menu belongs to the
    // New control.
    if (deferred) {
        defer_menu(control::kNew);
        return;
    }
    show_pending_menu(control::kNew);
}

void MainWindow::show_new_puzzle_menu() {
    // The menu text depends on the last level chosen, whether the board has givens, edit mode,
    // given marking, candidates shown, and whether a running play list restricts ShowTip.
    NewPuzzleMenuState state;
    state.last_level = last_level_;
    state.has_original = board_->count_givens() > 0;
    state.edit_mode = edit_mode();
    state.mark_original = switches_.mark_givens;
    state.candidates_shown = puzzle_.SHOWTIP != 0;
    state.candidates_locked = play_list_restriction(control::kShowTip) != Restriction::None;
    const runtime::MenuChoice choice =
        runtime::show_popup_menu(this, new_puzzle_menu_text(services_.language, state),
                                 menu_position(control::kNew), menu_look());
    // The right button is passed along because a level chosen with it turns symmetry off.
    choose_new_puzzle(choice.item, choice.right_button);
}

void MainWindow::choose_new_puzzle(int item, bool right_button) {
    const NewPuzzleChoice choice = new_puzzle_choice(item);
    switch (choice.command) {
        case NewPuzzleCommand::None:
            return;
        case NewPuzzleCommand::EmptyPuzzle:
            empty_puzzle();
            return;
        case NewPuzzleCommand::Level:
            last_level_ = choice.level;
            // The right button turns symmetry off for this generation and for later ones, until
            // new_puzzle_menu sets it again.
            if (right_button) symmetric_ = false;
            start_generation(choice.level, false);
            return;
        case NewPuzzleCommand::MarkOriginal:
            switches_.mark_givens = !switches_.mark_givens;
            // The toggle is stored at once under Options/MarkOrig as "1" or "0". The full repaint
            // then redraws the givens.
            services_.settings.write("Options", "MarkOrig", switches_.mark_givens ? "1" : "0");
            board_widget_->repaint_all();
            return;
        case NewPuzzleCommand::ShowCandidates:
            toggle_candidates();
            return;
        case NewPuzzleCommand::RestoreCandidates:
            board_->ResetCandidates(true);
            board_widget_->repaint_all();
            return;
        case NewPuzzleCommand::Edit:
            // The XOR flips only the edit bit. Leaving edit mode reloads the play actions, and
            // entering it does not.
            puzzle_.MODUS ^= board::kEditMode;
            update_caption();
            controls_->set_ok_button(services_.language, ok_key());
            if (!edit_mode()) load_play_actions();
            return;
        case NewPuzzleCommand::RestoreOriginal:
            restore_original();
            return;
    }
}

void MainWindow::empty_puzzle() {
    // The board is emptied and the clock reset before the hint appears, so the box opens over an
    // empty board at 0:00 with cell 1 focused.
    board_->NewPuzzle(true);
    board_->ClockCommand(board::clock_command::kReset);
    show_time();
    controls_->set_ok_button(services_.language, ok_key());
    update_caption();
    board_->FocusCell(1, true);
    const dialogs::AskBoxServices ask{services_.settings, services_.language, services_.help, this};
    // kAskOkAndHelp asks for the OK and Help buttons. "PressComplete" and the help path are handed
    // to AskBox along with the text.
    dialogs::AskBox(this, ask, services_.language.GetLangText(LangKey::InfoComplete),
                    "PressComplete", "help/?id=new_empty", 0, kAskOkAndHelp);
}

void MainWindow::restore_original() {
    // When there is no original to restore, the only reaction is the error beep. Time, focus and
    // play actions stay as they were.
    if (!board_->RestoreOriginal()) {
        runtime::beep(runtime::Beep::Error);
        return;
    }
    show_time();
    // A current cell of 0 means none, so focus falls back to cell 1.
    board_->FocusCell(board_->current_cell() != 0 ? board_->current_cell() : 1, true);
    board_widget_->repaint_all();
    load_play_actions();
}

bool MainWindow::start_generation(int level, bool from_batch) {
    // A batch skips the level, caption and waiting text. Its own hooks show progress instead.
    if (!from_batch) {
        board_->SetLevel(level);
        const std::string name = services_.language.GetLangText(level_key(std::clamp(level, 1, 8)));
        board::set_field_text(val_.CAPTION, name);
        std::string text;
        // For levels 1 and 2, the name's first placeholder becomes "...", or " ..." is appended
        // when it has none. For example, a name without a placeholder, "Easy", becomes "Easy ...".
        // Higher levels use please_wait with %s replaced by "- name -". Past level 8 the argument
        // is empty, though the caption still uses the level 8 name because of the clamp.
        if (level <= 2) {
            text = dialogs::replace_first_placeholder(name, "...").value_or(name + " ...");
        } else {
            const std::string argument = level <= 8 ? "- " + name + " -" : std::string();
            text = services_.language.GetLangText(LangKey::please_wait);
            if (const auto at = text.find("%s"); at != std::string::npos)
                text.replace(at, 2, argument);
        }
        show_information(text);
    }
    play_actions_.clear();
    // The window's own pointer, not an override: the OK button keeps its hand.
    setCursor(Qt::BusyCursor);
    // The board is snapshotted and the completion marked as reported before the worker runs, so
    // the board it produces is not taken for a completion.
    board_->Snapshot();
    completion_.mark_reported();
    controls_->progress()->setValue(0);
    // Generation always leaves edit mode. The clock is reset and held still until back_to_idle
    // starts it.
    puzzle_.MODUS &= ~board::kEditMode;
    board_->ClockCommand(board::clock_command::kReset);
    board_->ClockCommand(board::clock_command::kStop);
    // Only a batch, which nobody may be watching, ends its puzzles by time.
    const std::optional<std::chrono::seconds> time_limit =
        from_batch ? std::optional(batch_time_limit(services_.options, services_.settings))
                   : std::nullopt;
    // On failure only the cursor and a beep signal it. busy stays false and OK keeps its text, so
    // the window remains idle.
    if (!worker_->start(level, symmetric_, this, time_limit)) {
        unsetCursor();
        runtime::beep(runtime::Beep::Error);
        return false;
    }
    switches_.busy = true;
    // While the worker runs, OK acts as Cancel and shows a pointing hand over the busy cursor.
    controls_->set_ok_button(services_.language, LangKey::BtnCancel);
    controls_->button(control::kOk)->setCursor(Qt::PointingHandCursor);
    board_->ColourMark(board::selector::kAll, board::kNoColour);
    update_caption();
    if (!from_batch) load_play_actions(true);
    return true;
}

void MainWindow::on_progress(int value) {
    // Progress is ignored unless the worker state is marked running, so a report from an ended job
    // cannot move the bar.
    if (worker_state_.marked_running()) controls_->progress()->setValue(value);
}

void MainWindow::on_work_done() {
    controls_->progress()->setValue(100);
    // The solver's result waits for its end (finish_solver).
    if (solver_->active()) return;
    // Only outside an active batch is the result taken into the board. A batch handles its own
    // puzzles.
    if (batch_ == nullptr || !batch_->active()) {
        if (const auto result = worker_->take_result()) {
            // The caption is saved before the handover and set back after it, so the handover
            // cannot replace the title.
            const std::string title(board::field_text(val_.CAPTION));
            strikeouts_ = board::STRIKEOUTS{};
            puzzle_handover(*result, val_, puzzle_);
            board::set_field_text(val_.CAPTION, title);
            board_->RecountValues();
            board_->RecountGivens();
            board_->Refresh(true);
        }
    }
    const int level = board_->GetLevel();
    // Levels 1..7 get their level name as caption. Other levels keep the caption already set.
    if (level >= 1 && level <= 7)
        board::set_field_text(val_.CAPTION, services_.language.GetLangText(level_key(level)));
    update_caption();
    board_widget_->repaint_all();
    restore_ok_button_text();
}

void MainWindow::on_finished() {
    // The solver's end takes precedence. When it had no outcome, the worker's job is tried next.
    if (finish_solver()) return;
    // A late finish of an earlier job must not end the one that runs now.
    if (!worker_->finish()) return;
    if (batch_ != nullptr && batch_->active()) {
        // In a batch, the window goes idle only when the batch reports Ended. Otherwise it stays
        // busy for the next puzzle.
        const WindowBatch::Progress progress = batch_->on_finished();
        board_->Refresh(true);
        board_widget_->repaint_all();
        if (progress == WindowBatch::Progress::Ended) back_to_idle();
        return;
    }
    hide_information();
    // A fresh snapshot and rebased play actions make the new puzzle the starting point for later
    // changes.
    board_->Snapshot();
    play_actions_.rebase(puzzle_progress());
    back_to_idle();
}

void MainWindow::back_to_idle() {
    // This undoes what start_generation and start_solver set up: cursors, busy, Cancel text,
    // stopped clock and progress. It also syncs the ShowTip box with the puzzle and restarts the
    // timer at kTimerMilliseconds.
    unsetCursor();
    controls_->button(control::kOk)->unsetCursor();
    switches_.busy = false;
    controls_->check_box(control::kShowTip)->setChecked(puzzle_.SHOWTIP != 0);
    controls_->set_ok_button(services_.language, ok_key());
    timer_.setInterval(kTimerMilliseconds);
    timer_.start();
    board_->ClockCommand(board::clock_command::kStart);
    board_widget_->repaint_all();
    controls_->progress()->setValue(0);
    show_time();
    follow_clipboard();
    board_->FocusCell(board_->current_cell() != 0 ? board_->current_cell() : 1, true);
}

void MainWindow::restore_ok_button_text() {
    controls_->set_ok_button(services_.language, idle_ok_key());
}

void MainWindow::cancel_worker() {
    // This only requests the cancel. The job's end still arrives through on_work_done and
    // on_finished, which bring the window back to idle. A running batch is stopped too.
    worker_state_.request_cancel();
    if (batch_ != nullptr && batch_->active()) batch_->stop();
}

// The silent check found the grid wrong: its error beep, and back to idle.
void MainWindow::on_check_failed() {
    finish_solver();
}

// The silent check reports no other events that call for an answer.
void MainWindow::on_window_event(int) {}

void MainWindow::on_completed_shown() {
    // move_on_in_play_list returns at once when no list is active, so this is harmless outside a
    // play list.
    move_on_in_play_list();
}

void MainWindow::start_batch() {
    WindowBatchHooks hooks;
    // Batch progress is shown as steady information in the information colours. hide_information
    // reverts those colours.
    hooks.show_information = [this](std::string_view text) {
        // Without a display nobody sees the window: the progress goes to
        // standard error as well.
        if (runtime::nobody_sees_the_screen()) print_message(stderr, text);
        show_information_colours(true);
        information_.show_steady(text);
        set_information_text(text);
    };
    hooks.hide_information = [this] {
        hide_information();
        show_information_colours(false);
    };
    hooks.show_time_text = [this](std::string_view text) {
        controls_->show_time_text(runtime::from_1252(text));
    };
    hooks.restore_elapsed_time = [this] { show_time(); };
    // Batch generation sets symmetry from the batch and passes from_batch, so start_generation
    // skips the caption and waiting text and applies the batch time limit.
    hooks.start_generation = [this](int level, bool symmetric) {
        symmetric_ = symmetric;
        return start_generation(level, true);
    };
    // The zero-delay timer lets the batch's current call return before the window shuts down.
    hooks.request_close = [this] { QTimer::singleShot(0, this, [this] { request_shut_down(); }); };
    WindowBatchWriting writing;
    // The text comes from the board's current puzzle, limited to kMaxRenderedBytes.
    writing.render = [this](std::string_view format, const board::VAL&, const board::PUZZLE&) {
        std::string text;
        board_->RenderText(format, &text, kMaxRenderedBytes, false, true);
        return text;
    };
    // Without a display the box prints to standard error instead.
    writing.show = [this](std::string_view text) {
        runtime::message(this, text, runtime::MessageIcon::Error);
    };
    writing.level_texts = [this](int level) {
        return services_.language.GetLangText(level_key(level));
    };
    writing.write_book = [this](const std::vector<dialogs::BookPuzzle>& puzzles) {
        write_batch_book(puzzles);
    };
    batch_ =
        std::make_unique<WindowBatch>(services_.options, BatchBlocks{val_, puzzle_, strikeouts_},
                                      *worker_, std::move(hooks), std::move(writing), clock_seed());
    // If the batch does not start, the window goes back to idle at once, as it does when a batch
    // ends.
    if (!batch_->start()) back_to_idle();
}

}  // namespace app::window
