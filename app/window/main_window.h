// The main window: the board with its marker column on the left, the command
// panel on the right, the information line under the board. It owns the
// puzzle blocks, the board and the one background worker, and routes every
// control, key and worker message; each command family lives in a file of its
// own (main_window_*.cpp).
#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/completion_check.h"
#include "app/hint_texts.h"
#include "app/play_actions.h"
#include "app/play_list.h"
#include "app/puzzle_writer.h"
#include "app/settings_keys.h"
#include "app/solver_job.h"
#include "app/start_options.h"
#include "app/window/cell_menu.h"
#include "app/window/colour_menu.h"
#include "app/window/information_line.h"
#include "app/window/skin.h"
#include "app/window/window_controls.h"
#include "app/window/worker_messages.h"
#include "app/window/worker_state.h"
#include "board/board.h"
#include "board/puzzle_blocks.h"
#include "dialogs/book_report.h"
#include "dialogs/help_links.h"
#include "dialogs/language_module.h"
#include "dialogs/print_queue.h"
#include "dialogs/report_grid.h"
#include "dialogs/settings_choice.h"
#include "runtime/popup_menu.h"
#include "utility/profile.h"

class QPrinter;

namespace board_view {
class BoardWidget;
}

namespace dialogs {
struct TipsBoardFacts;
}

namespace runtime {
struct Report;
}

namespace app::window {

class AltColourKeys;
class GenerationWorker;
class ProgramWait;
class SolverWorker;
struct SolverOutcome;
class WindowBatch;
class WindowBoardView;

// What the window works with; all owned by the program's start.
struct MainWindowServices {
    utility::Profile& settings;
    dialogs::LanguageModule& language;
    dialogs::HelpLinks& help;
    const GlobalSettings& global;
    StartOptions& options;
    std::filesystem::path settings_folder;
    std::filesystem::path documents_folder;
    std::filesystem::path play_list_file;  // absolute; the configuration file by default
};

class MainWindow : public QWidget, private WorkerEventSink, private dialogs::TopMostWindow {
    Q_OBJECT
  public:
    explicit MainWindow(MainWindowServices services);
    ~MainWindow() override;

    // Shows the window as its settings ask, then opens the start-up puzzle
    // or starts the batch. With Ctrl and Shift held (`held`, the keys held at
    // the start) it opens at its design place and size, never maximised.
    void open();
    void open(Qt::KeyboardModifiers held);

    // A control pressed, as the mouse or its key presses it.
    void press(int number, bool right = false);
    // One tick of the window timer.
    void timer_tick();

    board::Board& board() { return *board_; }
    board_view::BoardWidget& board_widget() { return *board_widget_; }
    WindowControls& controls() { return *controls_; }
    const InformationLine& information_line() const { return information_; }
    bool busy() const { return worker_state_.busy(); }
    const WorkerState& worker_state() const { return worker_state_; }
    int pending_menu() const { return pending_menu_; }
    int last_level() const { return last_level_; }
    bool edit_mode() const;
    QTimer& timer() { return timer_; }
    const PlayActions& play_actions() const { return play_actions_; }
    // Waits for the programs of play actions (tests measure on a clock of their own).
    ProgramWait& program_wait() { return *program_wait_; }
    // The exit code the program ends with: 128 + the signal that interrupted a
    // batch; 1 when a batch puzzle could not be generated or written, or when
    // the check of a batch count of -1 did not find a valid grid; 0 otherwise.
    int exit_code() const;

    // Loads a puzzle file, or the working puzzle, onto the board as Open
    // does after its file dialog; a file that exists but cannot be read
    // leaves the board as it was and says so. False when nothing was loaded.
    bool load_puzzle(const std::string& path);
    // Writes the board to the working puzzle "default.sdk_".
    void save_working_puzzle();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    friend class WindowBoardView;

    static constexpr int kTimerMilliseconds = 500;

    // Layout (main_window_layout.cpp).
    void place_controls();
    void place_information_line();
    int information_line_height() const;
    void set_tab_order();
    void apply_minimum_size();
    // The stored position and size, or with `design_placement` (or nothing
    // stored) the first start's size in the middle of the screen.
    void place_window(bool design_placement);
    void save_placement();

    // Texts and looks (main_window_texts.cpp).
    void apply_texts();
    void apply_skin();
    void update_caption();
    void show_time();
    void show_information_colours(bool batch);
    // The OK button's text: Cancel while a worker runs, else by the mode.
    dialogs::LangKey ok_key() const;
    dialogs::LangKey idle_ok_key() const;

    // Commands (main_window_commands.cpp).
    void make_shortcuts();
    bool refused_while_busy(int number);
    void run_command(int number, bool right);
    void key_from_board(int key_code);
    void toggle_candidates();
    void undo_redo(int step);
    void show_information(std::string_view text, std::string_view help_context = {});
    void set_information_text(std::string_view text);
    void hide_information();
    void follow_clipboard();

    // New puzzles and the worker (main_window_new_puzzle.cpp).
    void new_puzzle_menu(bool symmetric, bool at_once);
    void show_new_puzzle_menu();
    void choose_new_puzzle(int item, bool right_button);
    void empty_puzzle();
    void restore_original();
    bool start_generation(int level, bool from_batch);
    void back_to_idle();
    void cancel_worker();
    void start_batch();
    void on_progress(int value) override;
    void on_work_done() override;
    void on_finished() override;
    void on_check_failed() override;
    void on_window_event(int event) override;
    void on_completed_shown() override;
    void restore_ok_button_text() override;

    // Solve, Complete, Check, Info and the completion check
    // (main_window_solving.cpp).
    void solve_or_complete();
    void check_puzzle();
    void puzzle_information();
    bool start_solver_command(SolverMode mode);
    bool start_solver(SolverMode mode);
    // The solver's end (its 2099); false when no solver job has ended.
    bool finish_solver();
    void apply_solver_outcome(const SolverOutcome& outcome);
    void take_solution(SolverMode mode, const SolverResult& result);
    // Info's result, in the modal information window.
    void show_puzzle_information(const SolverResult& result);
    void completion_check(bool cell_changed);
    // A batch count of -1: the output file's puzzle is checked silently and
    // the window closes.
    void check_file_and_close();
    void show_notice(dialogs::LangKey key, std::int64_t argument, NoticeIcon icon);

    // Hint, Solve next step and Fill naked singles (main_window_hints.cpp).
    void hint(bool apply);
    void fill_naked_singles();
    void solve_next_menu();
    void show_hint_message(const HintMessage& message);

    // The cell menu, Suggest, strike-outs and moving the current cell
    // (main_window_cells.cpp).
    // A key the board passed on that is a cell command: true when handled.
    bool cell_key(int key_code);
    CellMenuFacts cell_menu_facts(int cell) const;
    void cell_menu();
    void set_cell_value(int value);
    // Suggest for the current cell; from Space without the note.
    void suggest(bool from_space);

    // Colour buttons, colour menus and Alt shortcuts (main_window_colouring.cpp).
    void watch_alt_release();
    // A strike-out or colour button pressed: true when `number` is one.
    bool marker_button(int number, bool right);
    // The colour menu of a colour button: true when `number` is one.
    bool colour_menu(int number);
    void colour_command(const MarkColour& colour, ColourCommand command, bool from_menu);
    // Asks which candidates to colour and colours them.
    void colouring_tips(std::int32_t colour);
    dialogs::TipsBoardFacts tips_board_facts() const;
    // An Alt (or Ctrl+Alt) key the board passed on: true when it was one.
    bool alt_key(int key_code);

    // Menus and small windows (main_window_menus.cpp).
    void defer_menu(int number);
    void show_pending_menu(int number);
    void language_menu();
    void select_language(int number);
    void help_menu();
    void open_help(std::string_view page, bool home = false);
    void tell_a_friend();
    void show_about();
    void set_stay_on_top(bool on);
    void leave_top_most() override;
    QPoint menu_position(int number) const;
    runtime::MenuLook menu_look() const;

    // Printing and the print queue (main_window_printing.cpp).
    void print_menu();
    int add_to_print_queue();
    void print_puzzle(bool with_solution);
    void print_queue(bool with_solutions);
    dialogs::PrintSymbols print_symbols() const;
    dialogs::ReportHeading report_heading() const;
    // The batch's book as a PDF at the output file, replaced only when whole.
    void write_batch_book(const std::vector<dialogs::BookPuzzle>& puzzles);
    QPrinter& printer();
    void show_report(const runtime::Report& report);

    // The settings window (main_window_settings.cpp).
    void open_settings();
    void apply_settings(const dialogs::SettingsChoice& choice);

    // Puzzle files, the caption, copy and paste (main_window_files.cpp).
    bool file_command(int number, bool right);
    bool file_menu(int number);
    void open_puzzle();
    // Open after its file dialog; false when nothing was loaded.
    bool open_file(const std::string& path);
    // At the start: the puzzle as it was last left, then the command line's file.
    void load_working_puzzle();
    void open_start_up_file();
    void take_loaded_puzzle(const board::VAL& old_val, const board::PUZZLE& old_puzzle,
                            const board::STRIKEOUTS& old_strikeouts);
    void offer_newer_program();
    // Clears values and solutions a file cannot hold; a puzzle without its
    // solution goes to edit mode and Complete (`press_ok`: Complete anyway).
    void check_after_load(bool press_ok);
    // Complete for a puzzle just opened without its solution; its play
    // actions load once it is playable.
    void complete_opened_puzzle();
    std::size_t write_puzzle_file(PuzzleWrite& request);
    bool refuse_empty_board();
    void pause_clock();
    void save_puzzle();
    void export_puzzle(int template_number);
    static std::string default_extension(const std::string& template_path);
    void copy_puzzle();
    void copy_with_template(int template_number);
    void paste_puzzle();
    std::string working_puzzle_path() const;

    // The play list (main_window_play_list.cpp).
    // At the opening: the list, and its restrictions when it runs.
    void load_play_list();
    // After the start-up puzzle: OK and Settings are taken away, and a list
    // not yet begun opens its first puzzle.
    void start_play_list();
    // After each completed message, or a completion action: the next puzzle.
    void move_on_in_play_list();
    // What the running list does to a control (None without a list).
    Restriction play_list_restriction(int number) const;
    // Shows, hides, enables and disables the controls as the list asks.
    void show_play_list_restrictions();

    // The play actions of the configuration file (main_window_actions.cpp).
    // At the moments a puzzle starts: its actions, in play mode outside a
    // batch; `generating`: the puzzle is still to come.
    void load_play_actions(bool generating = false);
    PuzzleProgress puzzle_progress() const;
    void timer_actions();
    void cell_actions();
    // The silent check found the completed grid valid.
    void run_completion_action();
    // Runs the action and then `then`, at once or after its program ended.
    void run_play_action(const PlayAction& action, std::function<void()> then);
    void after_play_action(const std::function<void()>& then);
    // An action's program is about to start or runs: no other action fires.
    bool play_action_running() const;
    void open_play_action_file(const PlayAction& action);
    void show_after_program(bool minimised, std::chrono::steady_clock::duration took);

    // Closing.
    void request_shut_down();

    MainWindowServices services_;
    board::VAL val_{};
    board::PUZZLE puzzle_{};
    board::STRIKEOUTS strikeouts_{};
    board::BoardSwitches switches_;
    WindowControls* controls_ = nullptr;
    board_view::BoardWidget* board_widget_ = nullptr;
    std::unique_ptr<WindowBoardView> board_view_;
    std::unique_ptr<board::Board> board_;
    WorkerState worker_state_;
    std::unique_ptr<GenerationWorker> worker_;
    std::unique_ptr<SolverWorker> solver_;
    CompletionCheck completion_;
    PlayActions play_actions_;
    std::unique_ptr<ProgramWait> program_wait_;
    // The running silent check decides whether the completion action runs.
    bool completion_action_due_ = false;
    bool play_action_starting_ = false;
    // The puzzle was completed while a play action's program ran.
    bool completion_after_wait_ = false;
    // The running Complete was pressed by the opening of a puzzle file.
    bool opening_completes_ = false;
    // The running silent check congratulates when the grid is valid.
    bool congratulate_ = false;
    // The solver's result or the checked file is being put on the board: no
    // completion check of its own.
    bool suppress_completion_check_ = false;
    // A start with a batch count of -1: the window checks its board and
    // closes; the exit status tells whether the grid was valid.
    bool check_and_close_ = false;
    bool checked_valid_ = false;
    // While it is open, a close request closes it instead of the program.
    QWidget* information_window_ = nullptr;
    std::unique_ptr<WindowBatch> batch_;
    InformationLine information_;
    QTimer timer_;
    SkinKind skin_ = SkinKind::Blue;

    std::unique_ptr<AltColourKeys> alt_keys_;
    PlayList play_list_;
    // The list has opened its start-up puzzle: OK and Settings are taken.
    bool play_list_started_ = false;
    // The cell menu's Suggest item, as the play list allows it.
    ItemState suggest_item_ = ItemState::Shown;
    dialogs::PrintQueue print_queue_;
    std::unique_ptr<QPrinter> printer_;
    // The print menu was asked for with its key (Ctrl+P): the printer is chosen first.
    bool print_menu_by_key_ = false;
    bool pressed_by_key_ = false;

    int pending_menu_ = 0;
    bool symmetric_ = true;
    int last_level_ = 3;
    bool stay_on_top_ = false;
    bool closing_by_escape_ = false;
    bool shutting_down_ = false;
};

}  // namespace app::window
