// What the window keeps in the settings file survives a restart.
#include <gtest/gtest.h>

#include <QTest>

#include "app/window/main_window.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

class MainWindowSettingsTest : public test_support::WindowTest {};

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
        QApplication::processEvents();
        place = window->pos();
        size = window->size();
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
