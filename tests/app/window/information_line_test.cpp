/*
 * Tests for InformationLine, a message line that hides itself after 30 ticks. tick returns true
 * only on the tick that hides it, and hiding clears the help context. show_steady turns off the
 * countdown. The help context is cut to 31 characters and is kept when show is given no new one.
 */
#include "app/window/information_line.h"

#include <gtest/gtest.h>

#include <string>

namespace app::window {
namespace {

TEST(InformationLine, HidesAfterThirtyTicksAndForgetsItsHelpContext) {
    InformationLine line;
    line.show("Middle", "new_empty");
    for (int tick = 1; tick < 30; ++tick) {
        EXPECT_FALSE(line.tick()) << tick;
        EXPECT_TRUE(line.visible()) << tick;
    }
    // Tick 30 does the hiding; once hidden, later ticks have nothing to hide and return false.
    EXPECT_TRUE(line.tick());
    EXPECT_FALSE(line.visible());
    EXPECT_TRUE(line.help_context().empty());
    EXPECT_FALSE(line.tick());
}

TEST(InformationLine, ANewMessageStartsTheCountdownAgain) {
    InformationLine line;
    line.show("first");
    for (int tick = 0; tick < 20; ++tick) line.tick();
    // The 20 ticks already spent are discarded, and the full 30 count again.
    line.show("second");
    for (int tick = 0; tick < 29; ++tick) EXPECT_FALSE(line.tick());
    EXPECT_EQ(line.text(), "second");
    EXPECT_TRUE(line.tick());
}

TEST(InformationLine, SteadyMessageDoesNotCountDown) {
    InformationLine line;
    line.show_steady("(3)  Hard");
    for (int tick = 0; tick < 100; ++tick) EXPECT_FALSE(line.tick());
    EXPECT_TRUE(line.visible());
    line.hide();
    EXPECT_FALSE(line.visible());
}

TEST(InformationLine, KeepsAtMost31CharactersOfHelpContext) {
    InformationLine line;
    line.show("hint", std::string(40, 'x'));
    EXPECT_EQ(line.help_context().size(), 31u);
    line.show("again");  // no context given: the old one stays
    EXPECT_EQ(line.help_context().size(), 31u);
}

}  // namespace
}  // namespace app::window
