// The program with its window: the application object, the language, the
// help links and the main window, run until the window closes.
#pragma once

#include <chrono>

#include "app/startup.h"

namespace app::window {

// Runs the main window for the started program. With the environment
// variable REDIZI_QUIT_AFTER_SHOW set, the program ends right after the
// window's first paint and prints the time since `started` on standard error.
int run_window_program(int& argc, char** argv, StartedProgram& program,
                       std::chrono::steady_clock::time_point started);

}  // namespace app::window
