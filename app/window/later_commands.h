// Commands whose windows and jobs are not built yet: the play list. Each
// gives the error beep or does nothing until its command replaces the entry
// here.
#pragma once

namespace app::window {

// A control whose command is still to come: error beep.
void later_command(int control_number, bool right);
// A key the board passes on that no command takes: error beep.
void later_key(int key_code);
// The play list's actions of the puzzle, cleared by Solve and Complete, and
// its completion action: come with the play list.
inline void later_clear_play_list_actions() {}
inline bool later_play_list_completion_action() {
    return false;
}

}  // namespace app::window
