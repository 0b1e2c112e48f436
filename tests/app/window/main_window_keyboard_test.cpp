// The main window without a mouse: every key goes where the focus is, as a
// keyboard sends it, and the menus are the real ones, driven by keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

class MainWindowKeyboardTest : public test_support::WindowTest {
  protected:
    static void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, pressed, modifiers);
    }

    // Tabs on (out of the board with Ctrl+Tab) until the control named `name`
    // has the focus; at most once round.
    static void tab_to(const std::string& name) {
        for (int step = 0; step < 60 && focused_name() != name; ++step)
            key(Qt::Key_Tab, focused_name() == "?BOARD" ? Qt::ControlModifier : Qt::NoModifier);
        ASSERT_EQ(focused_name(), name);
    }

    static std::string focused_name() {
        const QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused->objectName().toStdString() : "(none)";
    }

    // Once the next popup menu is open, presses `keys` in it and notes the
    // item that was active when the last key went in.
    void answer_next_menu_with(std::vector<Qt::Key> keys) {
        menu_poll_.disconnect();
        menu_poll_.setInterval(5);
        QObject::connect(&menu_poll_, &QTimer::timeout, [this, keys] {
            // Keys go in once the menu has the keyboard, as a person waits for it
            // to show (an activation that came after it had closed would leave
            // no window active on the offscreen platform).
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || menu->windowHandle() == nullptr ||
                QGuiApplication::focusWindow() != menu->windowHandle())
                return;
            menu_poll_.stop();
            for (const Qt::Key pressed : keys) {
                if (pressed == keys.back() && menu->activeAction() != nullptr)
                    chosen_in_menu_ = menu->activeAction()->text();
                QTest::keyClick(menu, pressed);
            }
        });
        menu_poll_.start();
    }

    // The controls Tab reaches after the board, in the order it should reach them.
    static std::vector<std::string> reading_order(MainWindow& window) {
        std::vector<int> numbers;
        for (int number = control::kStrikeOut0; number <= control::kColourPurple; ++number)
            numbers.push_back(number);
        for (const int number :
             {control::kOk, control::kNew, control::kOpen, control::kSave, control::kPrint,
              control::kCopy, control::kPaste, control::kUndo, control::kRedo, control::kHint,
              control::kSolveNext, control::kTest, control::kInfo, control::kShowTip,
              control::kLanguage, control::kSettings, control::kHelpMenu, control::kStayOnTop,
              control::kClose})
            numbers.push_back(number);
        std::vector<std::string> names;
        for (const int number : numbers) {
            const QWidget* widget = window.controls().widget(number);
            if (widget->isVisible() && widget->isEnabled())
                names.push_back(widget->objectName().toStdString());
        }
        return names;
    }

    WindowProgram program_{user_};
    QString chosen_in_menu_;
    QTimer menu_poll_;
};

TEST_F(MainWindowKeyboardTest, TabReachesEveryControlInReadingOrderAndTheFocusStaysThere) {
    auto window = open_window(program_);
    ASSERT_EQ(focused_name(), "?BOARD");

    // Tab moves the current cell; Ctrl+Tab leaves the board.
    const int cell = window->board().current_cell();
    key(Qt::Key_Tab);
    EXPECT_EQ(focused_name(), "?BOARD");
    EXPECT_NE(window->board().current_cell(), cell);
    key(Qt::Key_Tab, Qt::ControlModifier);

    std::vector<std::string> visited;
    for (int step = 0; step < 60 && focused_name() != "?BOARD"; ++step) {
        visited.push_back(focused_name());
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(visited, reading_order(*window));
    EXPECT_EQ(focused_name(), "?BOARD");  // round to the board again

    // Enter presses the button with the focus, as Space does.
    tab_to("?BUTTONOPTION");
    key(Qt::Key_Return);
    EXPECT_EQ(window->pending_menu(), control::kLanguage);
    answer_menu(0);
    window->timer_tick();
    EXPECT_EQ(menus_shown_, 1);
    tab_to("?BOARD");

    // Backwards from the board: the last control of the panel.
    key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focused_name(), "?CLOSEBUTTON");
    // The window's clock does not pull the focus back to the board.
    window->timer_tick();
    window->timer_tick();
    EXPECT_EQ(focused_name(), "?CLOSEBUTTON");
}

// Pixels whose colour changed by more than a third of the full range.
int strongly_changed_pixels(const QImage& before, const QImage& after) {
    if (before.size() != after.size()) return before.width() * before.height();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            const int distance = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                 std::abs(a.blue() - b.blue());
            changed += distance > 255 ? 1 : 0;
        }
    return changed;
}

TEST_F(MainWindowKeyboardTest, TheControlTabbedToShowsAClearFocus) {
    auto window = open_window(program_);
    std::vector<QImage> unfocused;
    for (const std::string& name : reading_order(*window))
        unfocused.push_back(
            window->findChild<QWidget*>(QString::fromStdString(name))->grab().toImage());

    key(Qt::Key_Tab, Qt::ControlModifier);
    for (const QImage& before : unfocused) {
        QWidget* focused = QApplication::focusWidget();
        const QImage after = focused->grab().toImage();
        // A ring all round, in a colour that stands out against the skin.
        const int wanted = 2 * (focused->width() + focused->height()) - 16;
        EXPECT_GE(strongly_changed_pixels(before, after), wanted) << focused_name();
        key(Qt::Key_Tab);
    }
}

TEST_F(MainWindowKeyboardTest, APersonPlaysAShortGameByKeyboardAlone) {
    runtime::set_menu_chooser({});  // the real menu
    auto window = open_window(program_);
    board::Board& board = window->board();

    // New: its menu opens at the next tick; the second item down is level 1.
    answer_next_menu_with({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window->busy(); }, 5000));
    EXPECT_EQ(chosen_in_menu_, "Very Easy");
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_EQ(board.GetLevel(), 1);
    EXPECT_EQ(focused_name(), "?BOARD");

    // To the first empty cell with the arrow key, and its digit typed in.
    for (int step = 0; step < 81 && board.val().V[board.current_cell()] != 0; ++step)
        key(Qt::Key_Right);
    const int cell = board.current_cell();
    ASSERT_EQ(board.val().V[cell], 0);
    const int digit = board.puzzle().ORG[cell];
    key(static_cast<Qt::Key>(Qt::Key_0 + digit));
    EXPECT_EQ(board.val().V[cell], digit);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board.val().V[cell], 0);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(board.val().V[cell], digit);

    const bool shown = board.puzzle().SHOWTIP != 0;
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_NE(board.puzzle().SHOWTIP != 0, shown);
    EXPECT_NE(window->controls().check_box(control::kShowTip)->isChecked(), shown);

    // A new puzzle at the same level, cancelled with Ctrl+Enter (main key).
    key(Qt::Key_F4);
    ASSERT_TRUE(window->busy());
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(window->worker_state().value(), WorkerState::kCancelRequest);
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_EQ(window->controls().button(control::kOk)->text(), "Solve");

    // Close: the last control of the window, pressed with the space bar.
    key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(focused_name(), "?CLOSEBUTTON");
    key(Qt::Key_Space);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace app::window
