// How the main window routes clicks, keys and timer ticks: which right clicks
// are commands, what it takes while a worker runs, and what undo brings back.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <fstream>

#include "app/window/main_window.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

class MainWindowCommandsTest : public test_support::WindowTest {
  protected:
    // The first empty cell of the window's puzzle, given its solution digit.
    static int fill_first_empty_cell(MainWindow& window) {
        for (int cell = 1; cell <= 81; ++cell) {
            if (window.board().val().V[cell] != 0) continue;
            window.board().FocusCell(cell, true);
            QTest::keyClick(QApplication::focusWidget(),
                            static_cast<char>('0' + window.board().puzzle().ORG[cell]));
            return cell;
        }
        return 0;
    }
};

// Right clicks on Undo, Language, Help, Ok and Close must do nothing. Each would leave a trace if
// it acted: a cleared cell, a pending menu, an error beep from Solve, or a hidden window. New is
// the control where a right click is a command.
TEST_F(MainWindowCommandsTest, RightClicksCountOnlyWhereTheyAreACommand) {
    WindowProgram program(user_);
    auto window = open_window(program);
    new_puzzle_from_menu(*window, 1);
    ASSERT_TRUE(wait_idle(*window));
    const int cell = fill_first_empty_cell(*window);
    ASSERT_NE(cell, 0);
    // The filled digit is kept so that an Undo run by a right click would show up as a changed
    // cell.
    const int value = window->board().val().V[cell];
    ASSERT_NE(value, 0);

    // Only beeps from here on count, so beeps from earlier steps do not affect the check.
    const int beeps = error_beeps_;
    for (const int number :
         {control::kUndo, control::kLanguage, control::kHelpMenu, control::kOk, control::kClose})
        QTest::mouseClick(window->controls().button(number), Qt::RightButton);
    EXPECT_EQ(window->board().val().V[cell], value);
    EXPECT_EQ(window->pending_menu(), 0);
    EXPECT_EQ(error_beeps_, beeps);  // no Solve either
    EXPECT_TRUE(window->isVisible());

    // Where the right click is a command, it still works.
    answer_menu(0);
    // One menu was already shown for the new puzzle at the start. A count of 2 therefore means
    // this single right click on New opened exactly one more.
    QTest::mouseClick(window->controls().button(control::kNew), Qt::RightButton);
    EXPECT_EQ(menus_shown_, 2);
}

// Closing an idle window writes its settings on the way out, so the level chosen from the menu is
// found under LastGen afterwards.
TEST_F(MainWindowCommandsTest, TheCloseBoxClosesAnIdleWindowAndKeepsItsSettings) {
    WindowProgram program(user_);
    auto window = open_window(program);
    new_puzzle_from_menu(*window, 2);
    ASSERT_TRUE(wait_idle(*window));
    window->close();  // as the close box asks
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(program.settings().read_text("Options", "LastGen"), "2");
}

// While a worker runs, Alt+F4 must not close the window. It only records the request in the worker
// state. Once the worker has ended, the same key closes at once.
TEST_F(MainWindowCommandsTest, AltF4WhileAWorkerRunsIsACloseRequestOfTheSystem) {
    WindowProgram program(user_);
    auto window = open_window(program);
    // Level 7 starts a worker, which busy() confirms before the key goes in.
    new_puzzle_from_menu(*window, 7);
    ASSERT_TRUE(window->busy());
    QTest::keyClick(window.get(), Qt::Key_F4, Qt::AltModifier);
    // The close request is added as a step on top of kRunning rather than replacing it, so the
    // worker keeps running and still owns the state.
    EXPECT_EQ(window->worker_state().value(),
              WorkerState::kRunning + WorkerState::kCloseRequestStep);
    EXPECT_TRUE(window->isVisible());
    // A longer wait is given here, 5000 ms, for the worker to end.
    ASSERT_TRUE(wait_idle(*window, 5000));
    QTest::keyClick(window.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(window->isVisible());
}

// F7 leaves a menu pending and F4 then starts a worker. Ticks during the run must neither show the
// menu nor switch to quick ticks, and the Undo caption must stay as it was. The menu appears on
// the first tick after the worker ends.
TEST_F(MainWindowCommandsTest, AMenuPendingWhenAWorkerStartsWaitsUntilItHasEnded) {
    WindowProgram program(user_);
    auto window = open_window(program);
    answer_menu(3);  // Deutsch, should the menu open while the worker runs
    QTest::keyClick(window.get(), Qt::Key_F7);
    QTest::keyClick(window.get(), Qt::Key_F4);
    ASSERT_TRUE(window->busy());
    // The tick is driven by hand, so the test decides exactly when the window looks at its pending
    // menu.
    window->timer_tick();
    EXPECT_EQ(menus_shown_, 0);
    EXPECT_EQ(window->timer().interval(), 500);  // no quick ticks while it waits
    EXPECT_EQ(window->controls().button(control::kUndo)->text(), "Undo");
    ASSERT_TRUE(wait_idle(*window));
    // The scripted answer is set to 0 before the tick that finally shows the pending menu.
    answer_menu(0);
    window->timer_tick();
    EXPECT_EQ(menus_shown_, 1);
    EXPECT_EQ(window->pending_menu(), 0);
}

// Undo restores the candidate switch in the puzzle and in the check box alike. Undo from a new
// empty puzzle in edit mode returns to play: the clock, the Solve caption and the play caption all
// come back.
TEST_F(MainWindowCommandsTest, UndoBringsBackTheModeAndTheCandidateSwitchOfItsState) {
    WindowProgram program(user_);
    auto window = open_window(program);
    new_puzzle_from_menu(*window, 1);
    ASSERT_TRUE(wait_idle(*window));
    // The play caption is kept so the last check can compare against it after undoing out of edit
    // mode.
    const QString play_caption = window->windowTitle();
    ASSERT_NE(fill_first_empty_cell(*window), 0);
    QCheckBox* candidates = window->controls().check_box(control::kShowTip);
    const bool shown = candidates->isChecked();
    QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_NE(candidates->isChecked(), shown);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    // Both the puzzle's SHOWTIP field and the check box must agree with the state before Ctrl+I.
    EXPECT_EQ(window->board().puzzle().SHOWTIP != 0, shown);
    EXPECT_EQ(candidates->isChecked(), shown);

    // From the last state of the game, an empty puzzle, and undo returns to the game.
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    answer_menu(1);  // the empty puzzle, in edit mode
    // A left click on New only leaves its menu pending; the tick that follows shows it, and answer
    // 1 picks the empty puzzle.
    QTest::mouseClick(window->controls().button(control::kNew), Qt::LeftButton);
    window->timer_tick();
    ASSERT_TRUE(window->edit_mode());
    ASSERT_EQ(window->controls().button(control::kOk)->text(), "Complete");
    ASSERT_FALSE(window->timer().isActive());  // no clock in edit mode
    // Undo must leave edit mode, restart the clock and put back the Solve caption.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window->edit_mode());
    EXPECT_TRUE(window->timer().isActive());
    EXPECT_EQ(window->controls().button(control::kOk)->text(), "Solve");
    EXPECT_EQ(window->windowTitle(), play_caption);
}

// The Paste button starts disabled on an empty clipboard. The clipboard then gets text while a
// worker runs, and Paste must be enabled once the window is idle again.
TEST_F(MainWindowCommandsTest, PasteFollowsAClipboardChangedWhileAWorkerRan) {
    WindowProgram program(user_);
    auto window = open_window(program);
    QGuiApplication::clipboard()->clear();
    // Processing events lets the window see the cleared clipboard before the button's state is
    // checked.
    QApplication::processEvents();
    ASSERT_FALSE(window->controls().button(control::kPaste)->isEnabled());
    new_puzzle_from_menu(*window, 1);
    ASSERT_TRUE(window->busy());
    QGuiApplication::clipboard()->setText(QStringLiteral("1.3.5.7.9"));
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_TRUE(window->controls().button(control::kPaste)->isEnabled());
}

TEST_F(MainWindowCommandsTest, ALongInformationIsShownWholeUnderTheBoard) {
    for (const char* language : {"2", "3"}) {  // English, German
        WindowProgram program(user_);
        // The language is written through one program object; the second one, on the same user
        // folder, starts as a restarted program and reads it.
        program.settings().write("Options", "CurLanguage", language);
        WindowProgram restarted(user_);
        auto window = open_window(restarted);
        new_puzzle_from_menu(*window, 7);  // " - Super Sudoku - Please wait ..."
        const QLabel* line = window->controls().string_info();
        ASSERT_TRUE(line->isVisible()) << language;

        const QString text = line->text();
        EXPECT_EQ(text.toStdString(), text.trimmed().toStdString());  // no blank first line
        EXPECT_TRUE(text.contains(QStringLiteral("Please wait")) ||
                    text.contains(QStringLiteral("Bitte warten")))
            << text.toStdString();
        // The room is the label's contents minus its indent. The text is measured with word wrap
        // in that width, with a height of 1000 so that the height does not clip it. Both measured
        // sides must then fit inside the room.
        const QRect room = line->contentsRect().adjusted(line->indent(), 0, 0, 0);
        const QRect needed = line->fontMetrics().boundingRect(
            QRect(room.topLeft(), QSize(room.width(), 1000)), Qt::TextWordWrap, text);
        EXPECT_LE(needed.width(), room.width()) << language;
        EXPECT_LE(needed.height(), room.height()) << language;
        // The grid rectangle is in the board widget's own coordinates; moving it by the widget's
        // position puts it in window coordinates, the same as the line's y.
        const QRect grid =
            window->board_widget().grid_rect().translated(window->board_widget().pos());
        EXPECT_GT(line->y(), grid.bottom()) << language;
        EXPECT_LE(line->geometry().bottom(), window->height()) << language;
        // A screen reader reads the line's text, not just what the line is for.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(line))
                      ->text(QAccessible::Name)
                      .toStdString(),
                  text.toStdString());
        // Waiting for idle before the next language keeps a worker from running into the next
        // round or the teardown.
        window->press(control::kOk);  // Cancel
        ASSERT_TRUE(wait_idle(*window));
    }
}

// The clock label's accessible name is the fixed word until the clock shows something, then it
// follows the shown time exactly.
TEST_F(MainWindowCommandsTest, AScreenReaderHearsTheClockAsItShows) {
    WindowProgram program(user_);
    auto window = open_window(program);
    const QLabel* clock = window->controls().time_used();
    EXPECT_EQ(clock->accessibleName(), "Time");  // nothing shown yet
    new_puzzle_from_menu(*window, 1);
    ASSERT_TRUE(wait_idle(*window));
    // The clock may only fill in on a later tick, so the test waits up to 10 seconds for text.
    ASSERT_TRUE(QTest::qWaitFor([clock] { return !clock->text().isEmpty(); }, 10000));
    EXPECT_EQ(clock->accessibleName(), clock->text());
}

// The language file written here replaces the level text with one containing %s. Both the
// information line and the label under the board then show "..." in its place.
TEST_F(MainWindowCommandsTest, ALevelTextWithAPlaceholderShowsItsArgumentThere) {
    std::ofstream(user_.program_folder() / "English.lng", std::ios::binary)
        << "ItemNewPuzzle1=%s Very Easy\r\n";
    WindowProgram program(user_);
    auto window = open_window(program);
    new_puzzle_from_menu(*window, 1);
    EXPECT_EQ(window->information_line().text(), "... Very Easy");
    EXPECT_EQ(window->controls().string_info()->text(), "... Very Easy");
    // Waiting for the worker to end keeps it from running into teardown.
    ASSERT_TRUE(wait_idle(*window));
}

}  // namespace
}  // namespace app::window
