// The system's message beeps. Tests listen to them instead of hearing them.
#pragma once

#include <functional>

namespace runtime {

enum class Beep { Default, Error };

void beep(Beep kind);

// Replaces the sound by a call (pass an empty function to restore it).
void set_beep_listener(std::function<void(Beep)> listener);

}  // namespace runtime
