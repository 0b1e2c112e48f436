// Routing of controls and keys: what the window accepts while a worker runs,
// and which command each control starts.
#include <QKeySequence>
#include <QShortcut>

#include "app/window/later_commands.h"
#include "app/window/main_window.h"
#include "board/view/board_widget.h"
#include "runtime/beep.h"
#include "runtime/clipboard.h"
#include "runtime/text_codec.h"

namespace app::window {

namespace {

void error_beep() {
    runtime::beep(runtime::Beep::Error);
}

}  // namespace

void MainWindow::make_shortcuts() {
    const auto add = [this](const QKeySequence& keys, int number, bool right) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, number, right] {
            // Keys are swallowed while a worker runs; Cancel still works.
            if (busy() && number != control::kOk) return;
            // A control the play list hides or disables keeps its key to itself.
            if (play_list_restriction(number) != Restriction::None) {
                error_beep();
                return;
            }
            if (number == control::kCopy && !right && board_widget_->hasFocus()) {
                key_from_board(board::key::kCopy);
                return;
            }
            pressed_by_key_ = true;
            press(number, right);
            pressed_by_key_ = false;
        });
    };
    for (const ControlSpec& spec : control_list())
        if (!spec.key.empty() && spec.number != control::kClose)
            add(QKeySequence(
                    QString::fromLatin1(spec.key.data(), static_cast<qsizetype>(spec.key.size()))),
                spec.number, false);
    add(QKeySequence(QStringLiteral("Ctrl+Enter")), control::kOk, false);
    add(QKeySequence(QStringLiteral("Ctrl+Shift+C")), control::kCopy, true);
    // Redo as most Linux programs have it, beside the window's own Ctrl+Y.
    add(QKeySequence(QStringLiteral("Ctrl+Shift+Z")), control::kRedo, false);
    // Alt+F4 is the system's close request: while a worker runs it asks the
    // worker to stop, and enough of them end a worker that does not listen.
    auto* alt_f4 = new QShortcut(QKeySequence(QStringLiteral("Alt+F4")), this);
    connect(alt_f4, &QShortcut::activated, this, [this] { close(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        closing_by_escape_ = true;
        close();
    });
}

void MainWindow::press(int number, bool right) {
    if (number != control::kHelp && number != control::kHelpMenu) hide_information();
    if (refused_while_busy(number)) return;
    run_command(number, right);
}

bool MainWindow::refused_while_busy(int number) {
    if (!busy()) return false;
    switch (number) {
        case control::kOk:
            cancel_worker();
            break;
        case control::kShowTip:
            toggle_candidates();
            error_beep();
            break;
        case control::kClose:
            worker_state_.press_close_button();
            break;
        default:
            error_beep();
            break;
    }
    return true;
}

void MainWindow::run_command(int number, bool right) {
    switch (number) {
        case control::kRefresh:
            board_->Refresh(false);
            apply_texts();
            update();
            return;
        case control::kGenerate:
            start_generation(last_level_, false);
            return;
        case control::kHelp:
            open_help("help/?id=" + information_.help_context());
            return;
        case control::kAbout:
            show_about();
            return;
        case control::kShowTip:
            toggle_candidates();
            return;
        case control::kLanguage:
            defer_menu(number);
            return;
        case control::kStayOnTop:
            set_stay_on_top(!stay_on_top_);
            return;
        case control::kSettings:
            open_settings();
            return;
        case control::kHelpMenu:
            defer_menu(number);
            return;
        case control::kUndo:
            undo_redo(-1);
            return;
        case control::kRedo:
            undo_redo(1);
            return;
        case control::kNew:
            new_puzzle_menu(!right, !right);
            return;
        case control::kOk:
            solve_or_complete();
            return;
        case control::kTest:
            right ? puzzle_information() : check_puzzle();
            return;
        case control::kInfo:
            puzzle_information();
            return;
        case control::kHint:
            hint(false);
            return;
        case control::kSolveNext:
            right ? defer_menu(number) : hint(true);
            return;
        case control::kClose:
            request_shut_down();
            return;
        case control::kAddPrintQueue:
            add_to_print_queue();
            return;
        case control::kPrint:
            print_menu_by_key_ = pressed_by_key_;
            defer_menu(number);
            return;
        default:
            if (!file_command(number, right) && !marker_button(number, right))
                later_command(number, right);
            return;
    }
}

void MainWindow::key_from_board(int key_code) {
    if (busy()) {
        // The cell menu answers a worker at work with the error beep.
        if (key_code == board::key::kMenu || key_code == board::key::kRightClick) error_beep();
        return;
    }
    switch (key_code) {
        case board::key::kCopy:
            // The board's own copy: the plain form, whatever CopyFormat says.
            hide_information();
            board_->CellNotify(board::key::kCopy, 0);
            return;
        case board::key::kPaste:
            press(control::kPaste);
            return;
        default:
            break;
    }
    if (alt_key(key_code) || cell_key(key_code)) return;
    later_key(key_code);
}

void MainWindow::toggle_candidates() {
    puzzle_.SHOWTIP = puzzle_.SHOWTIP != 0 ? 0 : 1;
    controls_->check_box(control::kShowTip)->setChecked(puzzle_.SHOWTIP != 0);
    board_->Refresh(false);
    board_widget_->repaint_all();
}

void MainWindow::undo_redo(int step) {
    if (board_->UndoRedo(step) == 0) error_beep();
    // The state reached has its own mode and candidate switch.
    controls_->check_box(control::kShowTip)->setChecked(puzzle_.SHOWTIP != 0);
    controls_->set_ok_button(services_.language, ok_key());
    update_caption();
    // Back in play mode the clock runs again (a menu shown in edit mode stopped the timer).
    if (!edit_mode() && !timer_.isActive()) timer_.start();
    board_widget_->repaint_all();
}

void MainWindow::show_information(std::string_view text, std::string_view help_context) {
    information_.show(text, help_context);
    set_information_text(text);
}

void MainWindow::set_information_text(std::string_view text) {
    // Texts made for message boxes start or end with line breaks; the line
    // shows the words, wrapped into the room under the board.
    controls_->show_information_text(runtime::from_1252(text).trimmed());
    controls_->string_info()->show();
    place_information_line();
}

void MainWindow::hide_information() {
    if (!information_.visible() && !controls_->string_info()->isVisible()) return;
    information_.hide();
    controls_->string_info()->hide();
    show_information_colours(false);  // a hint's red or yellow is its own
}

void MainWindow::follow_clipboard() {
    // Paste is offered while the clipboard holds text; a worker's end catches up.
    if (!busy()) controls_->button(control::kPaste)->setEnabled(runtime::clipboard_has_text());
}

}  // namespace app::window
