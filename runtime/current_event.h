// Which kind of event the program is handling right now, for windows that
// must not be built in full while a window moves, changes size or state, or
// a key is announced before its shortcut.
#pragma once

namespace runtime {

// Starts watching the events of the application; once is enough.
void watch_current_event();

// True while a move, resize, minimise, maximise or restore, a key's
// pre-alert or the program's suspend or resume is being handled.
bool handling_window_state_event();

}  // namespace runtime
