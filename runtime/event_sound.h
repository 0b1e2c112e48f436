// The desktop's event sounds: a sound of the desktop's sound theme (the
// freedesktop theme unless the desktop names another), played through
// libcanberra as the desktop's own programs play theirs.
#pragma once

namespace runtime {

// Starts the sound `event_id` ("dialog-error", "bell") and returns at once:
// true when it plays, false when the desktop has event sounds switched off
// or no sound device or theme sound could be had.
bool play_desktop_event_sound(const char* event_id);

}  // namespace runtime
