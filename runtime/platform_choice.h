// Which Qt platform the program runs on.
#pragma once

namespace runtime {

// Selects Qt's offscreen platform when there is no display, so that a window
// (or a batch run) works on a server; an explicit QT_QPA_PLATFORM is kept.
// Call it before the application object exists.
void select_offscreen_without_display();

}  // namespace runtime
