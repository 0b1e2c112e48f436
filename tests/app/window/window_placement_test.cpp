/*
 * Checks that a window placement written to the profile's MainWindow section reads back, how the
 * maximized and minimized flags change what is stored, and that an incomplete stored size is
 * ignored.
 */
#include "app/window/window_placement.h"

#include <gtest/gtest.h>

#include "app/settings_keys.h"
#include "tests/support/temp_folder.h"

namespace app::window {
namespace {

// Each test gets a fresh ReDiZi.ini in its own temporary folder, so no placement is stored at the
// start.
class WindowPlacementTest : public ::testing::Test {
  protected:
    test_support::TempFolder folder_;
    utility::Profile settings_{folder_.path() / "ReDiZi.ini"};
};

TEST_F(WindowPlacementTest, NormalWindowRoundTrips) {
    EXPECT_FALSE(read_window_placement(settings_));
    // The value is the normal rectangle (x, y, width, height), then the maximized and minimized
    // flags. Both flags false are stored as "No".
    write_window_placement(settings_, {{40, 30, 400, 260}, false, false});
    EXPECT_EQ(read_window_placement(settings_), (WindowPlacement{40, 30, 400, 260}));
    EXPECT_EQ(settings_.read_text("MainWindow", "Maximize"), "No");
    EXPECT_EQ(settings_.read_text("MainWindow", "Minimize"), "No");
    EXPECT_FALSE(take_maximized_at_close(settings_));
}

TEST_F(WindowPlacementTest, MaximizedWindowStoresItsNormalPlaceAndTheMark) {
    write_window_placement(settings_, {{10, 20, 330, 210}, true, false});
    EXPECT_EQ(read_window_placement(settings_), (WindowPlacement{10, 20, 330, 210}));
    EXPECT_EQ(settings_.read_text("MainWindow", "Maximize"), "Yes");
    // The mark counts for one start only.
    EXPECT_TRUE(take_maximized_at_close(settings_));
    EXPECT_FALSE(take_maximized_at_close(settings_));
}

TEST_F(WindowPlacementTest, MinimizedWindowKeepsThePlaceStoredBefore) {
    write_window_placement(settings_, {{40, 30, 400, 260}, false, false});
    // A minimized write leaves the earlier rectangle in place, so the minimized rectangle is never
    // read back.
    write_window_placement(settings_, {{-32000, -32000, 160, 24}, false, true});
    EXPECT_EQ(read_window_placement(settings_), (WindowPlacement{40, 30, 400, 260}));
}

TEST_F(WindowPlacementTest, IncompleteOrEmptySizeIsIgnored) {
    // X, Y and Width alone are not enough, and a Height of 0 is still rejected. A placement is
    // read only from a full set with a nonzero height.
    settings_.write("MainWindow", "XPos", "10");
    settings_.write("MainWindow", "YPos", "10");
    settings_.write("MainWindow", "Width", "300");
    EXPECT_FALSE(read_window_placement(settings_));
    settings_.write("MainWindow", "Height", "0");
    EXPECT_FALSE(read_window_placement(settings_));
    settings_.write("MainWindow", "Height", "205");
    EXPECT_EQ(read_window_placement(settings_), (WindowPlacement{10, 10, 300, 205}));
}

}  // namespace
}  // namespace app::window
