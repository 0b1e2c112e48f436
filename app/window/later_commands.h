// Commands whose windows and jobs are not built yet: the colouring tips and
// the play list. Each gives the error beep or does nothing until its command
// replaces the entry here.
#pragma once

#include <cstdint>

namespace app::window {

// A control whose command is still to come: error beep.
void later_command(int control_number, bool right);
// A key the board passes on that no command takes: error beep.
void later_key(int key_code);
// The colouring-tips window for a mark colour (the colour menus' last item,
// Alt+letter then T), which then colours the candidates: error beep.
void later_colouring_tips(std::int32_t colour);
// The play list's actions of the puzzle, cleared by Solve and Complete, and
// its completion action: come with the play list.
inline void later_clear_play_list_actions() {}
inline bool later_play_list_completion_action() {
    return false;
}

}  // namespace app::window
