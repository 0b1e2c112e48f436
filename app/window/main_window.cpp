#include "app/window/main_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <cstdlib>
#include <utility>

#include "app/engine_generation.h"
#include "app/window/alt_colour_keys.h"
#include "app/window/generation_worker.h"
#include "app/window/program_wait.h"
#include "app/window/solver_worker.h"
#include "app/window/window_batch.h"
#include "app/window/window_board.h"
#include "app/window/window_board_view.h"
#include "app/window/window_fonts.h"
#include "board/view/board_widget.h"
#include "runtime/stop_signals.h"
#include "runtime/window_messages.h"

namespace app::window {

MainWindow::MainWindow(MainWindowServices services) : services_(std::move(services)) {
    setObjectName(QStringLiteral("REDIZI"));
    setFont(window_font(services_.global));
    setAttribute(Qt::WA_OpaquePaintEvent);
    program_wait_ = std::make_unique<ProgramWait>();

    controls_ = new WindowControls(this);
    connect(controls_, &WindowControls::pressed, this,
            [this](int number, bool right) { press(number, right); });

    board_widget_ = new board_view::BoardWidget(this);
    board_widget_->setObjectName(QStringLiteral("?BOARD"));
    board_view_ = std::make_unique<WindowBoardView>(*this, *board_widget_);
    switches_.mouse_wheel = services_.global.mouse_wheel;
    switches_.mark_givens = marks_original_givens(services_.settings);
    board_ =
        std::make_unique<WindowBoard>(*board_view_, board::PuzzleBlocks{val_, puzzle_, strikeouts_},
                                      switches_, [this](bool cell_changed) {
                                          cell_actions();
                                          completion_check(cell_changed);
                                      });
    board_widget_->set_board(board_.get());
    connect(board_widget_, &board_view::BoardWidget::key_passed, this, &MainWindow::key_from_board);
    watch_alt_release();
    board_->InitBoard();
    // The puzzle the window starts on when no other is opened: an empty one
    // to type in, so no clock runs and the candidates can be shown, and the
    // first state undo goes back to.
    board_->NewPuzzle(true);
    board_->ResetUndo();
    set_tab_order();
    services_.help.set_top_most_window(this);
    board_widget_->setFocus();  // the window opens with the keys going to the board

    // The window settings of the last run.
    last_level_ = read_last_gen(services_.settings);
    symmetric_ = true;
    board_->SetMaxUndo(read_max_undo(services_.settings));
    worker_ = std::make_unique<GenerationWorker>(worker_state_, clock_seed());
    solver_ = std::make_unique<SolverWorker>(worker_state_);

    apply_skin();
    apply_texts();  // also the caption and the minimum size
    make_shortcuts();
    show_time();

    timer_.setInterval(kTimerMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::timer_tick);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &MainWindow::follow_clipboard);
    follow_clipboard();
}

MainWindow::~MainWindow() {
    services_.help.set_top_most_window(nullptr);
    timer_.stop();
    // The widget goes while the board it shows is still there: losing the
    // focus on the way out tells the board.
    delete board_widget_;
    board_widget_ = nullptr;
    batch_.reset();
    worker_.reset();  // stops and joins a job still at work
    solver_.reset();
}

int MainWindow::exit_code() const {
    if (check_and_close_) return checked_valid_ ? 0 : 1;
    if (batch_ == nullptr) return 0;
    const BatchSummary& summary = batch_->summary();
    if (summary.interrupted_by != 0)
        return runtime::interrupted_exit_status(summary.interrupted_by);
    return summary.not_generated == 0 && summary.not_written == 0 ? 0 : 1;
}

bool MainWindow::edit_mode() const {
    return board::is_edit_mode(puzzle_);
}

void MainWindow::open() {
    open(QGuiApplication::queryKeyboardModifiers());
}

void MainWindow::open(Qt::KeyboardModifiers held) {
    const bool design = held.testFlag(Qt::ControlModifier) && held.testFlag(Qt::ShiftModifier);
    const bool maximize = take_maximized_at_close(services_.settings) && !design;
    // Its restrictions show from the first paint; a batch or a check run
    // has no play list, so that Cancel stays at hand.
    if (services_.options.batch_count == 0) load_play_list();
    place_window(design);
    maximize ? showMaximized() : show();
    board_widget_->setEnabled(true);
    QTimer::singleShot(0, this, [this] {
        if (services_.options.batch_count >= 1) {
            start_batch();
            return;
        }
        if (services_.options.batch_count == -1) {
            check_file_and_close();
            return;
        }
        load_working_puzzle();
        back_to_idle();
        open_start_up_file();
        start_play_list();
    });
}

void MainWindow::timer_tick() {
    // A play action's program runs: the window is hidden and its clock paused.
    if (play_action_running()) return;
    // While a worker runs nothing happens: the clock stands still, and a menu
    // asked for just before the start waits, so that none of its commands
    // runs beside the worker (at the normal pace, not the menu's quick one).
    if (busy()) {
        timer_.setInterval(kTimerMilliseconds);
        return;
    }
    if (pending_menu_ != 0) {
        timer_.stop();
        const int number = pending_menu_;
        show_pending_menu(number);
        pending_menu_ = 0;
        timer_.setInterval(kTimerMilliseconds);
        if (!edit_mode()) timer_.start();
        return;
    }
    timer_actions();
    if (information_.tick()) hide_information();
    board_->ClockCommand(board::clock_command::kStep);
    show_time();
}

bool MainWindow::event(QEvent* event) {
    if (const runtime::WindowMessage* message = runtime::WindowMessageEvent::message_of(event)) {
        const bool batch_has_more = batch_ != nullptr && batch_->has_more();
        dispatch_worker_message(*message, *this, batch_has_more);
        return true;
    }
    return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool by_escape = std::exchange(closing_by_escape_, false);
    const bool shut_down = std::exchange(shutting_down_, false);
    event->ignore();
    if (information_window_ != nullptr) {  // the open information window closes instead
        information_window_->close();
        return;
    }
    if (busy()) {
        const CloseDecision decision = worker_state_.on_system_close();
        if (decision.action == CloseDecision::Action::EndProgram) {
            // The worker ignored every stop request: end at once.
            save_placement();
            std::_Exit(decision.exit_code);
        }
        return;
    }
    if (by_escape && !shut_down) {
        showMinimized();
        return;
    }
    // The shut-down itself: a close request of the system becomes one here,
    // since the window cannot start a second close while it handles this one.
    save_working_puzzle();
    save_placement();
    event->accept();
}

void MainWindow::request_shut_down() {
    if (busy()) return;
    shutting_down_ = true;
    close();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_controls();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_skin(painter, rect(), skin_);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && stay_on_top_)
        set_stay_on_top(true);
    QWidget::changeEvent(event);
}

}  // namespace app::window
