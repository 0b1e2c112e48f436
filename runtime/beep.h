// The program's message beeps: the desktop's event sounds, the bell where
// none plays. Tests listen to the beeps, or to the sounds, instead of hearing them.
#pragma once

#include <functional>

namespace runtime {

enum class Beep { Default, Error };

void beep(Beep kind);

// Replaces the sound by a call (pass an empty function to restore it).
void set_beep_listener(std::function<void(Beep)> listener);

// Where a beep sounds.
class BeepSounds {
  public:
    virtual ~BeepSounds() = default;
    // Starts the desktop's event sound `event_id`; false when none plays.
    virtual bool play_event_sound(const char* event_id) = 0;
    virtual void ring_bell() = 0;
};

// Replaces the desktop's sounds and the bell (nullptr restores them); a
// listener, when set, still hears the beep first and alone.
void set_beep_sounds(BeepSounds* sounds);

}  // namespace runtime
