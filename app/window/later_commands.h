// Commands whose windows and jobs are not built yet: solving and checking,
// cell and colour menus, files, printing and the play list. Each gives the
// error beep and does nothing; the issue that builds a command replaces its
// entry here.
#pragma once

namespace app::window {

// A control whose command is still to come (Solve, Check, Info, hint, copy,
// paste, open, save, print, marker buttons ...): error beep.
void later_command(int control_number, bool right);
// A key the board passes on whose command is still to come (the cell menu,
// double click, Ctrl+digit, Alt+letter ...): error beep.
void later_key(int key_code);
// Running a program with a file (exports): error beep.
void later_run_program();
// Saving the working puzzle when the window closes: comes with puzzle files.
inline void later_save_working_puzzle() {}

}  // namespace app::window
