// Commands whose windows and jobs are not built yet: the cell and colour
// menus, files and the play list. Each gives the error beep and
// does nothing; the issue that builds a command replaces its entry here.
#pragma once

namespace app::window {

// A control whose command is still to come (copy, paste, open, save,
// marker buttons ...): error beep.
void later_command(int control_number, bool right);
// A key the board passes on whose command is still to come (the cell menu,
// double click, Ctrl+digit, Alt+letter ...): error beep.
void later_key(int key_code);
// Running a program with a file (exports): error beep.
void later_run_program();
// Saving the working puzzle (when the window closes, before a solver job):
// comes with puzzle files.
inline void later_save_working_puzzle() {}
// The play list's actions of the puzzle, cleared by Solve and Complete, and
// its completion action: come with the play list.
inline void later_clear_play_list_actions() {}
inline bool later_play_list_completion_action() {
    return false;
}

}  // namespace app::window
