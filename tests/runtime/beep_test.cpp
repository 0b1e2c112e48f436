#include "runtime/beep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/event_sound.h"

namespace {

using runtime::Beep;

// Records what a beep asked of the desktop; `plays` says whether a sound did.
class RecordedSounds : public runtime::BeepSounds {
  public:
    bool plays = true;
    std::vector<std::string> heard;  // event ids, and "bell"-rings as "(bell)"

    bool play_event_sound(const char* event_id) override {
        heard.emplace_back(event_id);
        return plays;
    }
    void ring_bell() override { heard.emplace_back("(bell)"); }
};

class BeepTest : public ::testing::Test {
  protected:
    BeepTest() { runtime::set_beep_sounds(&sounds); }
    ~BeepTest() override {
        runtime::set_beep_sounds(nullptr);
        runtime::set_beep_listener({});
    }
    RecordedSounds sounds;
};

TEST_F(BeepTest, ListenerHearsEachKindInOrderAndNothingSounds) {
    std::vector<Beep> heard;
    runtime::set_beep_listener([&heard](Beep kind) { heard.push_back(kind); });
    runtime::beep(Beep::Error);
    runtime::beep(Beep::Default);
    runtime::set_beep_listener({});
    runtime::beep(Beep::Error);  // sounds, not heard
    EXPECT_EQ(heard, (std::vector{Beep::Error, Beep::Default}));
    EXPECT_EQ(sounds.heard, (std::vector<std::string>{"dialog-error"}));
}

TEST_F(BeepTest, EachKindPlaysItsDesktopSoundAndTheBellStandsInWhenNoneDoes) {
    runtime::beep(Beep::Error);
    runtime::beep(Beep::Default);
    sounds.plays = false;
    runtime::beep(Beep::Error);
    runtime::beep(Beep::Default);
    EXPECT_EQ(sounds.heard, (std::vector<std::string>{"dialog-error", "bell", "dialog-error",
                                                      "(bell)", "bell", "(bell)"}));
}

TEST(DesktopEventSound, AnUnknownSoundDoesNotPlay) {
    // Whatever the machine's sound device and settings: no theme has it.
    EXPECT_FALSE(runtime::play_desktop_event_sound("redizi-no-such-sound"));
}

}  // namespace
