/*
 * Checks that select_offscreen_without_display sets QT_QPA_PLATFORM to "offscreen" only when
 * neither DISPLAY nor WAYLAND_DISPLAY holds a non-empty value and no platform was set already. The
 * fixture clears all three variables before each test and puts back their earlier state
 * afterwards, so each test starts with no display and no platform.
 */
#include "runtime/platform_choice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Puts the display variables back as they were.
class DisplayEnvironment : public ::testing::Test {
  protected:
    // The index of each name here is also its slot in saved_.
    static constexpr std::array<const char*, 3> kNames = {"DISPLAY", "WAYLAND_DISPLAY",
                                                          "QT_QPA_PLATFORM"};
    DisplayEnvironment() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            // The value is copied into a string because the pointer getenv returns need not stay
            // valid once the variable is changed or removed.
            if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
            ::unsetenv(kNames[i]);
        }
    }
    // A variable that had no value before the test is removed again, so one a test set does not
    // reach later tests.
    ~DisplayEnvironment() override {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (saved_[i])
                ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }

  private:
    // An empty slot means the variable was not set when the test began.
    std::array<std::optional<std::string>, 3> saved_;
};

TEST_F(DisplayEnvironment, OffscreenIsChosenOnlyWithoutADisplay) {
    ::setenv("DISPLAY", ":0", 1);
    // DISPLAY is ":0", so a display is present and the platform must stay unset.
    runtime::select_offscreen_without_display();
    EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
    ::setenv("DISPLAY", "", 1);  // set but empty is no display
    runtime::select_offscreen_without_display();
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "offscreen");
}

TEST_F(DisplayEnvironment, WaylandCountsAsADisplay) {
    ::setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    runtime::select_offscreen_without_display();
    EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
}

TEST_F(DisplayEnvironment, AnExplicitPlatformIsKept) {
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    runtime::select_offscreen_without_display();
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
}

}  // namespace
