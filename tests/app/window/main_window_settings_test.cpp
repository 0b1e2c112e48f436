// What the window keeps in the settings file survives a restart.
#include <gtest/gtest.h>

#include <QTest>

#include "app/window/main_window.h"
#include "app/window/window_fonts.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

// Uses only the base's user_; each test makes its own programs, and a second program on the same
// user acts as a restart.
class MainWindowSettingsTest : public test_support::WindowTest {};

// The first program lives in its own block, so its window is closed and destroyed before the
// second program reads the same settings.
TEST_F(MainWindowSettingsTest, LastLevelAndPlaceSurviveARestart) {
    QPoint place;
    QSize size;
    {
        WindowProgram program(user_);
        auto window = open_window(program);
        EXPECT_EQ(window->last_level(), 3);  // the default
        new_puzzle_from_menu(*window, 2);
        ASSERT_TRUE(wait_idle(*window));
        window->resize(600, 420);
        window->move(120, 90);
        // Lets the move and resize take effect before the place is read.
        QApplication::processEvents();
        place = window->pos();
        size = window->size();
        // The Close button hides the window and writes the settings, among them LastGen, the level
        // of the last new puzzle.
        QTest::mouseClick(window->controls().button(control::kClose), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(program.settings().read_text("Options", "LastGen"), "2");
    }
    WindowProgram program(user_);
    auto window = open_window(program);
    EXPECT_EQ(window->last_level(), 2);
    // Window units round to whole numbers: at most a pixel off.
    EXPECT_NEAR(window->pos().x(), place.x(), 1);
    EXPECT_NEAR(window->pos().y(), place.y(), 1);
    EXPECT_NEAR(window->width(), size.width(), 1);
    EXPECT_NEAR(window->height(), size.height(), 1);
}

// A window maximised at close opens maximised next time, and that start writes Maximize back as
// No, so only one start honours it.
TEST_F(MainWindowSettingsTest, MaximizedAtCloseOpensMaximizedOnce) {
    {
        WindowProgram program(user_);
        auto window = open_window(program);
        window->showMaximized();
        QApplication::processEvents();
        QTest::mouseClick(window->controls().button(control::kClose), Qt::LeftButton);
        EXPECT_EQ(program.settings().read_text("REDIZI,mainwindow", "Maximize"), "Yes");
    }
    WindowProgram program(user_);
    auto window = open_window(program);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(program.settings().read_text("REDIZI,mainwindow", "Maximize"), "No");
}

// With Ctrl and Shift held the window opens as on a first start; what the
// file stores stays until the next close.
TEST_F(MainWindowSettingsTest, CtrlShiftAtTheStartOpensAtTheDesignPlaceAndSize) {
    // Stores place 10, 8 and size 340 by 210 in window units, plus Maximize Yes; each start passes
    // its held keys to open().
    WindowProgram program(user_);
    program.settings().write("MainWindow", "XPos", "10");
    program.settings().write("MainWindow", "YPos", "8");
    program.settings().write("MainWindow", "Width", "340");
    program.settings().write("MainWindow", "Height", "210");
    program.settings().write("REDIZI,mainwindow", "Maximize", "Yes");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Ctrl with Shift, with or without Alt, opens at the design place and size; Shift alone uses
    // the stored values.
    const std::vector<std::pair<Qt::KeyboardModifiers, bool>> starts = {
        {Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::ShiftModifier, false},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, true},
    };
    for (const auto& [held, design] : starts) {
        auto window = program.make_window();
        window->open(held);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // None of the three starts opens maximised, although Maximize was stored as Yes.
        EXPECT_FALSE(window->isMaximized());
        if (design) {
            EXPECT_EQ(window->size(), first_start_window_size(screen));
            // In the middle of the screen, give or take the frame.
            EXPECT_NEAR(window->geometry().center().x(), screen.center().x(), 4);
            EXPECT_NEAR(window->geometry().center().y(), screen.center().y(), 4);
        } else {
            EXPECT_EQ(window->pos(), QPoint(15, 13));  // 10 and 8 window units
            EXPECT_GE(window->width(), 510);           // 340 window units, or the wider minimum
        }
        // No window is closed in the loop, so the stored place stays as written.
        EXPECT_EQ(program.settings().read_text("MainWindow", "XPos"), "10");
    }
}

// The design size is 492 by 333. Two thirds of the available height sets the height while that
// stays above 333: 1050 gives 700 and 700 * 492 / 333 = 1034; 741 gives 494 and 730; 600 gives 400
// and 591. A height of 400 gives 266, below 333, so the design size is used.
TEST_F(MainWindowSettingsTest, AFirstStartFillsTwoThirdsOfTheScreenInTheDesignsProportions) {
    struct Case {
        QRect available;
        QSize size;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1050}, {1034, 700}},  // a panel at the bottom
        {{0, 27, 1366, 741}, {730, 494}},  {{0, 0, 800, 600}, {591, 400}},
        {{0, 0, 640, 400}, {492, 333}},    // never below the design size
        {{0, 0, 1080, 1920}, {972, 658}},  // portrait: the width decides
    };
    for (const Case& each : cases) {
        EXPECT_EQ(first_start_window_size(each.available), each.size) << each.available.width();
        const QSize size = first_start_window_size(each.available);
        // Every result keeps the design's proportions to within 2 pixels of width.
        EXPECT_NEAR(size.width() * 333.0 / size.height(), 492.0, 2.0);
    }

    WindowProgram program(user_);
    auto window = open_window(program);
    EXPECT_EQ(window->size(),
              first_start_window_size(QGuiApplication::primaryScreen()->availableGeometry()));
}

// A place 90000 units away lies off every screen, and a height of 10 is below the minimum. The
// window must still overlap the primary screen and respect its minimum height.
TEST_F(MainWindowSettingsTest, AStoredPlaceOffEveryScreenIsBroughtBack) {
    WindowProgram program(user_);
    program.settings().write("MainWindow", "XPos", "90000");
    program.settings().write("MainWindow", "YPos", "90000");
    program.settings().write("MainWindow", "Width", "400");
    program.settings().write("MainWindow", "Height", "10");
    auto window = open_window(program);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(window->geometry()));
    EXPECT_GE(window->height(), window->minimumHeight());
}

}  // namespace
}  // namespace app::window
