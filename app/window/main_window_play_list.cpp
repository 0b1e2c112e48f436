// The play list: the administrator's puzzles handed out one after another.
#include "app/window/main_window.h"

namespace app::window {

// Comes with the play list.
void MainWindow::move_on_in_play_list() {}

}  // namespace app::window
