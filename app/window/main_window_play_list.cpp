// The play list: the administrator's puzzles handed out one after another,
// with the help buttons it hides or disables while it runs.
#include "app/window/main_window.h"

namespace app::window {

namespace {

// The controls a running list may take away (F4 has no widget of its own).
constexpr int kRestrictable[] = {control::kShowTip,  control::kHint, control::kSolveNext,
                                 control::kNew,      control::kSave, control::kOpen,
                                 control::kSettings, control::kOk};

ItemState item_state(Restriction restriction) {
    switch (restriction) {
        case Restriction::Hide:
            return ItemState::Hidden;
        case Restriction::Disable:
            return ItemState::Greyed;
        case Restriction::None:
            break;
    }
    return ItemState::Shown;
}

}  // namespace

void MainWindow::load_play_list() {
    play_list_ = PlayList(services_.play_list_file, services_.options.program_folder);
    if (!play_list_.active()) return;
    // For this run only: the settings file keeps the user's own.
    if (const std::optional<int> wheel = play_list_.restrictions().mouse_wheel)
        switches_.mouse_wheel = *wheel;
    show_play_list_restrictions();
}

void MainWindow::start_play_list() {
    if (!play_list_.active()) return;
    play_list_started_ = true;
    show_play_list_restrictions();
    if (play_list_.current() == -1) move_on_in_play_list();
}

void MainWindow::move_on_in_play_list() {
    if (!play_list_.active()) return;
    // An entry that cannot be read has had its message; the next one follows,
    // so that nobody is left on a finished puzzle with no way on.
    while (const std::optional<std::string> next = play_list_.move_on()) {
        if (!open_file(*next)) continue;
        // Each puzzle of the list starts afresh: undoing into the one before
        // would let its completion hand out a further entry.
        board_->ResetUndo();
        // The list hands out puzzles to play; one saved while being typed
        // in would leave the player without a way on (OK is taken away).
        if (edit_mode() && !busy()) complete_opened_puzzle();
        return;
    }
    // Past the last entry the window is the user's again.
    play_list_started_ = false;
    switches_.mouse_wheel = services_.global.mouse_wheel;
    show_play_list_restrictions();
}

Restriction MainWindow::play_list_restriction(int number) const {
    const PlayListRestrictions& restrictions = play_list_.restrictions();
    switch (number) {
        case control::kShowTip:
            return restrictions.show_candidates;
        case control::kHint:
            return restrictions.hint;
        case control::kSolveNext:
            return restrictions.solve_next;
        case control::kNew:
            return restrictions.new_puzzle;
        case control::kGenerate:  // F4 goes with New, hidden or disabled
            return restrictions.new_puzzle == Restriction::None ? Restriction::None
                                                                : Restriction::Disable;
        case control::kSave:
            return restrictions.save;
        case control::kOpen:
            return restrictions.open;
        case control::kSettings:
            if (play_list_started_ && restrictions.settings == Restriction::None)
                return Restriction::Disable;
            return restrictions.settings;
        case control::kOk:
            return play_list_started_ ? Restriction::Hide : Restriction::None;
        default:
            return Restriction::None;
    }
}

void MainWindow::show_play_list_restrictions() {
    for (const int number : kRestrictable) {
        const Restriction restriction = play_list_restriction(number);
        QWidget* widget = controls_->widget(number);
        // Hidden is disabled too: nothing reaches a control nobody sees.
        widget->setVisible(restriction != Restriction::Hide);
        widget->setEnabled(restriction == Restriction::None);
    }
    suggest_item_ = item_state(play_list_.restrictions().suggest);
}

}  // namespace app::window
