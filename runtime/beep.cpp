#include "runtime/beep.h"

#include <QApplication>
#include <utility>

#include "runtime/event_sound.h"
#include "runtime/screen_presence.h"

namespace runtime {
namespace {

// The desktop's own sounds: most desktops mute the bell, and their sound
// theme tells an error from a plain notice.
class DesktopSounds : public BeepSounds {
  public:
    bool play_event_sound(const char* event_id) override {
        // A window nobody sees (a batch on a server) makes no sound either.
        return !nobody_sees_the_screen() && play_desktop_event_sound(event_id);
    }
    void ring_bell() override { QApplication::beep(); }
};

std::function<void(Beep)>& listener() {
    static std::function<void(Beep)> instance;
    return instance;
}

BeepSounds*& replaced_sounds() {
    static BeepSounds* instance = nullptr;
    return instance;
}

BeepSounds& sounds() {
    static DesktopSounds desktop;
    BeepSounds* replaced = replaced_sounds();
    return replaced != nullptr ? *replaced : desktop;
}

const char* event_id(Beep kind) {
    return kind == Beep::Error ? "dialog-error" : "bell";
}

}  // namespace

void beep(Beep kind) {
    if (listener()) {
        listener()(kind);
        return;
    }
    BeepSounds& out = sounds();
    if (!out.play_event_sound(event_id(kind))) out.ring_bell();
}

void set_beep_listener(std::function<void(Beep)> new_listener) {
    listener() = std::move(new_listener);
}

void set_beep_sounds(BeepSounds* new_sounds) {
    replaced_sounds() = new_sounds;
}

}  // namespace runtime
