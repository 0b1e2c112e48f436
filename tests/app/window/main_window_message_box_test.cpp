// The program's message and ask boxes over the main window: the empty
// puzzle's hint, and the main window refused while a box is open and taking
// input again after every way out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/window/main_window.h"
#include "dialogs/ask_box.h"
#include "dialogs/message_box.h"
#include "runtime/text_codec.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using dialogs::AskBoxWindow;
using dialogs::MessageBoxWindow;
using test_support::WindowProgram;

// Each test installs the program's message box for the program's language. The destructor clears
// the ask box and message box watchers before it removes the box, so a watcher that captured a
// finished test's locals by reference is not left registered.
class MainWindowMessageBoxTest : public test_support::WindowTest {
  protected:
    MainWindowMessageBoxTest() { dialogs::InstallMessageBox(program_.language(), false); }
    ~MainWindowMessageBoxTest() override {
        dialogs::watch_ask_boxes({});
        dialogs::watch_message_boxes({});
        dialogs::RemoveMessageBox();
    }

    void new_empty_puzzle(MainWindow& window) {
        // The menu answer is queued before the click, because the click opens the New menu; item 1
        // is the empty puzzle. The timer tick then runs the window's periodic step, which shows
        // the box that follows.
        answer_menu(1);
        QTest::mouseClick(window.controls().button(control::kNew), Qt::LeftButton);
        window.timer_tick();
    }

    // Whether a click of the user reaches the window: the candidate switch.
    // The click goes through the window system, which refuses a window under
    // a modal one.
    static bool takes_input(MainWindow& window) {
        // The check box is clicked twice, so a window that takes input is left as it was. A
        // refused click changes nothing, so nothing needs undoing.
        QCheckBox* show_tip = window.controls().check_box(control::kShowTip);
        const auto click = [&] {
            // The point is mapped into the whole window and clicked through its window handle
            // rather than on the check box widget, so the click meets the window system's modal
            // blocking.
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              show_tip->mapTo(&window, show_tip->rect().center()));
        };
        const bool before = show_tip->isChecked();
        click();
        if (show_tip->isChecked() == before) return false;
        click();  // back as it was
        return true;
    }

    WindowProgram program_{user_};
};

TEST_F(MainWindowMessageBoxTest, EmptyPuzzleAsksWithOkAndHelpUntilTheUserTicksTheBox) {
    auto window = open_window(program_);
    int boxes = 0;
    bool refused = false;
    bool open_after_help = false;
    // The watcher runs while the box is open, so the input check inside it sees the main window
    // under a modal box.
    dialogs::watch_ask_boxes([&](AskBoxWindow& box) {
        ++boxes;
        EXPECT_EQ(box.text()->text(),
                  QStringLiteral("\nPress  Complete  to finish the creation of the puzzle."));
        EXPECT_TRUE(box.ok()->isVisible());
        EXPECT_TRUE(box.help()->isVisible());
        EXPECT_FALSE(box.cancel()->isVisible());
        refused = !takes_input(*window);
        // F1 opens the help page without closing the box; open_after_help records that it stayed
        // open.
        QTest::keyClick(&box, Qt::Key_F1);
        open_after_help = box.isVisible();
        box.check_box()->setChecked(true);
        box.ok()->click();
    });
    new_empty_puzzle(*window);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(window->edit_mode());
    EXPECT_TRUE(refused);
    EXPECT_TRUE(open_after_help);
    // Exactly one help page is opened, and its name carries the box's topic.
    ASSERT_EQ(program_.pages().opened.size(), 1u);
    EXPECT_NE(program_.pages().opened[0].find("new_empty"), std::string::npos);
    EXPECT_EQ(program_.settings().read_text("AskAgain", "PressComplete"), "1");
    EXPECT_TRUE(takes_input(*window));

    new_empty_puzzle(*window);
    EXPECT_EQ(boxes, 1);
}

TEST_F(MainWindowMessageBoxTest, MainWindowTakesInputAfterEveryWayOutOfTheBox) {
    auto window = open_window(program_);
    // These are the three ways out: a button press, Escape and closing the window.
    const std::vector<std::function<void(MessageBoxWindow&)>> ways_out = {
        [](MessageBoxWindow& box) { box.press(1); },
        [](MessageBoxWindow& box) { QTest::keyClick(&box, Qt::Key_Escape); },
        [](MessageBoxWindow& box) { box.close(); }};
    for (std::size_t way = 0; way < ways_out.size(); ++way) {
        bool refused = false;
        // A fresh watcher is installed on each round, so it captures that round's flag and index.
        // runtime::message returns only after the box is gone, which makes the flag final when it
        // is checked.
        dialogs::watch_message_boxes([&](MessageBoxWindow& box) {
            refused = !takes_input(*window);
            ways_out[way](box);
        });
        runtime::message(window.get(), "Error creating file:\r\n/x/out.txt",
                         runtime::MessageIcon::Error);
        EXPECT_TRUE(refused) << way;
        EXPECT_TRUE(takes_input(*window)) << way;
    }
}

TEST_F(MainWindowMessageBoxTest, BoxOverTheSettingsWindowLeavesTheMainWindowRefused) {
    auto window = open_window(program_);
    dialogs::watch_message_boxes([](MessageBoxWindow& box) { box.press(1); });
    bool refused_after_box = false;
    // A zero-delay timer runs once press(kSettings) has entered the settings window's modal loop.
    // Closing the settings window inside it lets the press return, so the checks after it run.
    QTimer::singleShot(0, [&] {
        QWidget* settings = QApplication::activeModalWidget();
        ASSERT_NE(settings, nullptr);
        runtime::message(settings, "over the settings", runtime::MessageIcon::Warning);
        // The message box has closed, but the settings window is still modal, so the main window
        // must still refuse the click.
        refused_after_box = !takes_input(*window);
        settings->close();
    });
    window->press(control::kSettings);
    EXPECT_TRUE(refused_after_box);
    EXPECT_TRUE(takes_input(*window));
}

}  // namespace
}  // namespace app::window
