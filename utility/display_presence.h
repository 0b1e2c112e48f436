// Whether a program started now could show its windows: a display server is
// named in the environment. pkexec clears these variables and sudo keeps only
// DISPLAY (and XAUTHORITY), so an elevated helper asks before it starts one.
#pragma once

namespace utility {

// True when `display` (DISPLAY) or `wayland_display` (WAYLAND_DISPLAY) is set
// and not empty; nullptr stands for an unset variable.
bool display_named(const char* display, const char* wayland_display);

// The same for this process's environment.
bool display_named();

}  // namespace utility
