// The main window driven like a person: clicks, keys and menu choices.
#include "app/window/main_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "app/window/about_window.h"
#include "app/window/window_fonts.h"
#include "app/window/window_layout.h"
#include "runtime/desktop.h"
#include "runtime/folder_chooser.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

class MainWindowTest : public test_support::WindowTest {
  protected:
    WindowProgram program_{user_};
};

TEST_F(MainWindowTest, NewLevelOneGeneratesWhileTheWindowRefusesOtherInput) {
    auto window = open_window(program_);
    ASSERT_EQ(givens(*window), 0);

    answer_menu(2);  // Very Easy
    QTest::mouseClick(window->controls().button(control::kNew), Qt::LeftButton);
    // The left click on New only records kNew as the pending menu; the menu itself is shown on the
    // next timer_tick, which is why menus_shown_ stays 0 until the tick and then becomes 1.
    // answer_menu(2) picked item 2, which in the New menu is Very Easy, level 1.
    EXPECT_EQ(window->pending_menu(), control::kNew);
    EXPECT_EQ(menus_shown_, 0);
    window->timer_tick();
    EXPECT_EQ(menus_shown_, 1);
    // While the generator runs, the window is busy, shows the information line and relabels the OK
    // button as Cancel until the worker ends.
    ASSERT_TRUE(window->busy());
    EXPECT_TRUE(window->information_line().visible());
    EXPECT_EQ(window->controls().button(control::kOk)->text(), "Cancel");

    // Refused with the error beep: another button, the pin.
    const int beeps = error_beeps_;
    QTest::mouseClick(window->controls().button(control::kHint), Qt::LeftButton);
    QTest::mouseClick(window->controls().button(control::kNew), Qt::LeftButton);
    QTest::mouseClick(window->controls().check_box(control::kStayOnTop), Qt::LeftButton);
    // Each of the three refused inputs adds exactly one error beep. The refused New click also
    // leaves no pending menu, and the refused click on the pin leaves it unchecked.
    EXPECT_EQ(error_beeps_, beeps + 3);
    EXPECT_EQ(window->pending_menu(), 0);
    EXPECT_FALSE(window->controls().check_box(control::kStayOnTop)->isChecked());

    // If the worker never ends, the ASSERT stops the test here instead of checking a half-built
    // board.
    ASSERT_TRUE(wait_idle(*window));
    // 17 is the fewest givens a uniquely solvable sudoku can have, so a generated board must have
    // more than that, where it had 0 before.
    EXPECT_GT(givens(*window), 17);
    EXPECT_EQ(window->board().GetLevel(), 1);
    EXPECT_EQ(window->last_level(), 1);
    EXPECT_EQ(window->controls().button(control::kOk)->text(), "Solve");
    EXPECT_FALSE(window->information_line().visible());
    // After success the information line is hidden and the progress bar is reset to 0.
    EXPECT_EQ(window->controls().progress()->value(), 0);
    EXPECT_GE(default_beeps_, 1);  // the worker's beep of success
}

TEST_F(MainWindowTest, WhileAWorkerRunsThePointerIsBusyButAHandOverTheCancelButton) {
    // The pointer a widget shows: an application-wide override wins.
    const auto shown = [](const QWidget* widget) {
        // An override cursor set on the application replaces every widget's own cursor, so it is
        // checked first.
        const QCursor* over_all = QApplication::overrideCursor();
        return over_all != nullptr ? over_all->shape() : widget->cursor().shape();
    };
    auto window = open_window(program_);
    const QWidget* ok = window->controls().button(control::kOk);
    const QWidget* undo = window->controls().button(control::kUndo);
    new_puzzle_from_menu(*window, 1);
    ASSERT_TRUE(window->busy());
    // OK and Undo report different shapes, so no application-wide override can be active here, or
    // shown() would return the same shape for both.
    EXPECT_EQ(shown(ok), Qt::PointingHandCursor);
    EXPECT_EQ(shown(undo), Qt::BusyCursor);
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_EQ(shown(ok), Qt::ArrowCursor);
    EXPECT_EQ(shown(undo), Qt::ArrowCursor);
}

TEST_F(MainWindowTest, CancelAsksTheWorkerToStopAndTheWindowReturnsToIdle) {
    auto window = open_window(program_);
    // Level 7 is Super Sudoku, the last level in the New menu.
    new_puzzle_from_menu(*window, 7);
    ASSERT_TRUE(window->busy());
    QTest::mouseClick(window->controls().button(control::kOk), Qt::LeftButton);
    // While busy, OK acts as Cancel. The click only sets kCancelRequest, and the worker has to
    // notice it before the window returns to idle.
    EXPECT_EQ(window->worker_state().value(), WorkerState::kCancelRequest);
    ASSERT_TRUE(wait_idle(*window, 5000));
    EXPECT_EQ(window->controls().button(control::kOk)->text(), "Solve");
    // Stopped in time (the old, empty puzzle stays, with the error beep), or
    // finished just before the request arrived.
    if (givens(*window) == 0) {
        EXPECT_GE(error_beeps_, 1);
    }
}

TEST_F(MainWindowTest, DigitsTypedIntoCellsUndoAndRedo) {
    auto window = open_window(program_);
    new_puzzle_from_menu(*window, 1);
    ASSERT_TRUE(wait_idle(*window));
    int empty = 0;
    // Cells are numbered 1 to 81. The loop stops at the first cell whose value is 0.
    for (int cell = 1; cell <= 81 && empty == 0; ++cell)
        if (window->board().val().V[cell] == 0) empty = cell;
    ASSERT_NE(empty, 0);
    const int digit = window->board().puzzle().ORG[empty];

    // FocusCell gives that cell keyboard focus, so the key sent to focusWidget reaches it.
    window->board().FocusCell(empty, true);
    QTest::keyClick(QApplication::focusWidget(), static_cast<char>('0' + digit));
    EXPECT_EQ(window->board().val().V[empty], digit);
    // Ctrl+Z is sent to the window rather than to the cell, and Redo is reached through its
    // button. Both paths change the same value.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->board().val().V[empty], 0);
    QTest::mouseClick(window->controls().button(control::kRedo), Qt::LeftButton);
    EXPECT_EQ(window->board().val().V[empty], digit);
}

TEST_F(MainWindowTest, ArrowKeysMoveTheCurrentCellAroundTheBoard) {
    auto window = open_window(program_);
    window->board().FocusCell(1, true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    // Moving left from cell 1 wraps to cell 81. Cells run row by row, nine to a row, so moving
    // down from 81 (row 9, column 9) wraps to row 1, column 9, which is cell 9.
    EXPECT_EQ(window->board().current_cell(), 81);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(window->board().current_cell(), 9);
}

TEST_F(MainWindowTest, F4RegeneratesAtTheLastLevelChosen) {
    auto window = open_window(program_);
    new_puzzle_from_menu(*window, 2);
    ASSERT_TRUE(wait_idle(*window));
    // Takes a snapshot of all 81 cell values so the board before F4 can be compared with the board
    // after it.
    const auto grid = [&window] {
        std::vector<int> values;
        for (int cell = 1; cell <= 81; ++cell) values.push_back(window->board().val().V[cell]);
        return values;
    };
    const std::vector<int> first = grid();
    QTest::keyClick(window.get(), Qt::Key_F4);
    ASSERT_TRUE(window->busy());
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_EQ(window->board().GetLevel(), 2);
    EXPECT_NE(grid(), first);
    // F4 reuses the last level without asking, so only the first menu was ever shown.
    EXPECT_EQ(menus_shown_, 1);
}

TEST_F(MainWindowTest, RightClickOnNewOpensTheMenuAtOnceForAnAsymmetricPuzzle) {
    auto window = open_window(program_);
    answer_menu(2);
    QTest::mouseClick(window->controls().button(control::kNew), Qt::RightButton);
    // The right click shows the menu straight away, with no timer_tick, unlike the left click in
    // the first test.
    EXPECT_EQ(menus_shown_, 1);
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_GT(givens(*window), 17);
}

TEST_F(MainWindowTest, MarkerColumnShowsTheColoursItsHeightAllows) {
    auto window = open_window(program_);
    // The heights go up and then come back down to 240, so the column must also hide colours again
    // as the window shrinks. 180 lies below the smallest height the window allows.
    for (const int group_units : {180, 205, 225, 255, 265, 300, 240}) {
        // The group spans the window's height less a margin of 6 at each end.
        const int height = units_to_pixels(0, group_units).height() + 12;
        window->resize(window->width(), height);
        QApplication::processEvents();
        // The smallest window is 204 units high.
        EXPECT_EQ(window->height(), std::max(height, window->minimumHeight()));
        // The expected count is taken from the window's actual height, so a height that was
        // clamped to the minimum is still checked correctly.
        const int expected = shown_hideable_colours(height_in_units(window->height() - 12));
        int shown = 0;
        // Only the controls from kFirstHideable to kColourPurple may be hidden. Those from
        // kStrikeOut0 up to kFirstHideable must stay visible at every height.
        for (int number = control::kFirstHideable; number <= control::kColourPurple; ++number)
            shown += window->controls().widget(number)->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, expected) << group_units;
        for (int number = control::kStrikeOut0; number < control::kFirstHideable; ++number)
            EXPECT_TRUE(window->controls().widget(number)->isVisible()) << number;
    }
}

TEST_F(MainWindowTest, CloseButtonWhileAWorkerRunsOnlyAsksItToStop) {
    auto window = open_window(program_);
    new_puzzle_from_menu(*window, 7);
    ASSERT_TRUE(window->busy());
    QTest::mouseClick(window->controls().button(control::kClose), Qt::LeftButton);
    // The first Close during work leaves the window open. Only a Close after the worker has ended
    // hides it.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->worker_state().value(), WorkerState::kIdle);
    ASSERT_TRUE(wait_idle(*window, 5000));
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(window->controls().button(control::kClose), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, LanguageMenuSwitchesEveryTextAndIsRemembered) {
    auto window = open_window(program_);
    answer_menu(3);  // Norsk, English, Deutsch
    QTest::mouseClick(window->controls().button(control::kLanguage), Qt::LeftButton);
    window->timer_tick();
    // The chosen language is saved as the text "3" under Options/CurLanguage.
    EXPECT_EQ(program_.settings().read_text("Options", "CurLanguage"), "3");
    EXPECT_EQ(window->controls().button(control::kUndo)->text(), "Rückgängig");
    EXPECT_TRUE(window->windowTitle().startsWith("ReDiZi - Quorbler"));
    // What a screen reader says follows the language: the window, the buttons, the cells.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->text(QAccessible::Name),
              window->windowTitle());
    EXPECT_EQ(window->controls().button(control::kUndo)->accessibleName(), "Rückgängig");
    const QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(&window->board_widget());
    // Index 22 counts from 0, so it is cell 23, which is row 3, column 5 ((3-1)*9+5), and the cell
    // is empty.
    EXPECT_EQ(board->child(22)->text(QAccessible::Name), "Zeile 3, Spalte 5, Leer");
}

TEST_F(MainWindowTest, HelpMenuOpensPagesAndEveryControlHasAName) {
    auto window = open_window(program_);
    answer_menu(2);  // FAQ
    QTest::keyClick(window.get(), Qt::Key_F9);
    window->timer_tick();
    ASSERT_EQ(program_.pages().opened.size(), 1u);
    // pages() records every address opened. Exactly one page opens, and its address contains faq/.
    EXPECT_NE(program_.pages().opened[0].find("faq/"), std::string::npos);
    for (const ControlSpec& spec : control_list()) {
        const QWidget* widget = window->controls().widget(spec.number);
        // Controls in the list that have no widget in this window are skipped. Every other control
        // needs a non-empty accessible name.
        if (widget != nullptr) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << spec.label;
        }
    }
}

TEST_F(MainWindowTest, AHelpPageOpensBehindNoWindowAndStayOnTopComesBack) {
    auto window = open_window(program_);
    window->press(control::kStayOnTop);
    QWindow* native = window->windowHandle();
    ASSERT_TRUE(native->flags().testFlag(Qt::WindowStaysOnTopHint));
    std::vector<bool> on_top_at_opening;
    // Records the stay-on-top flag at the moment a page opens. Each opening adds one entry.
    program_.pages().when_opened = [&] {
        on_top_at_opening.push_back(native->flags().testFlag(Qt::WindowStaysOnTopHint));
    };
    answer_menu(1);  // the help page
    QTest::keyClick(window.get(), Qt::Key_F9);
    window->timer_tick();
    // The flag is off while the page opens, but the check box stays checked so that the pin can be
    // restored afterwards.
    EXPECT_EQ(on_top_at_opening, std::vector<bool>{false});
    EXPECT_TRUE(window->controls().check_box(control::kStayOnTop)->isChecked());

    // The browser takes the front; coming back puts the window on top again.
    QWidget browser;
    browser.show();
    browser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&browser));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Once another window has been active and this window is activated again, the stay-on-top flag
    // is set once more.
    EXPECT_TRUE(native->flags().testFlag(Qt::WindowStaysOnTopHint));

    // Without stay-on-top, nothing changes.
    window->press(control::kStayOnTop);
    on_top_at_opening.clear();
    answer_menu(2);
    QTest::keyClick(window.get(), Qt::Key_F9);
    window->timer_tick();
    EXPECT_EQ(on_top_at_opening, std::vector<bool>{false});
    // With the pin off, the page still opens with the flag off, and the flag stays off afterwards.
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(MainWindowTest, EscapeMinimisesInsteadOfClosing) {
    auto window = open_window(program_);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isMinimized());
    // The window is minimised, not hidden, so it still counts as visible.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, TellAFriendPreparesAMailWithCaptionAndText) {
    std::vector<std::string> addresses;
    // The listener captures the address instead of opening it, and returns true so the mail counts
    // as sent.
    runtime::set_desktop_listener([&addresses](const std::string& url) {
        addresses.push_back(url);
        return true;
    });
    auto window = open_window(program_);
    answer_menu(4);  // help, FAQ, updates, Tell a friend, About
    QTest::mouseClick(window->controls().button(control::kHelpMenu), Qt::LeftButton);
    window->timer_tick();
    // The listener is removed before the ASSERTs, so a failed check cannot leave it in place for
    // later tests.
    runtime::set_desktop_listener({});
    ASSERT_EQ(addresses.size(), 1u);
    // The spaces in the subject are sent encoded as %20.
    EXPECT_TRUE(addresses[0].starts_with("mailto:?subject=ReDiZi%20-%20Quorbel")) << addresses[0];
    EXPECT_NE(addresses[0].find("body=Hi."), std::string::npos) << addresses[0];
}

TEST_F(MainWindowTest, AboutShowsTheVersionAndChoosesALanguage) {
    auto window = open_window(program_);
    bool seen = false;
    // A zero-delay timer fires while press(kAbout) runs the modal About window, so the checks see
    // that window. The seen flag shows the callback actually ran.
    QTimer::singleShot(0, [&seen] {
        auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        QStringList texts;
        for (const QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
        EXPECT_TRUE(texts.join('|').contains(QStringLiteral("Version 10.09")))
            << texts.join('|').toStdString();
        auto* languages = about->findChild<QListWidget*>();
        ASSERT_NE(languages, nullptr);
        ASSERT_EQ(languages->count(), 3);
        // Activating list row 0 (Norsk) saves language "1", because the saved numbers start at 1
        // while the list rows start at 0.
        emit languages->itemActivated(languages->item(0));  // Norsk
        seen = true;
        about->accept();
    });
    window->press(control::kAbout);
    EXPECT_TRUE(seen);
    EXPECT_EQ(program_.settings().read_text("Options", "CurLanguage"), "1");
    EXPECT_TRUE(window->windowTitle().startsWith("ReDiZi - quorbelen"));
}

TEST_F(MainWindowTest, AboutsCopyButtonAsksWhereThePortableCopyGoes) {
    auto window = open_window(program_);
    std::vector<runtime::FolderRequest> requests;
    // The stub records each request and returns an empty optional, which acts as a cancel, so no
    // copy is made.
    runtime::set_folder_chooser([&requests](const runtime::FolderRequest& request) {
        requests.push_back(request);
        return std::optional<std::string>();  // cancelled: nothing happens
    });
    QTimer::singleShot(0, [] {
        auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        auto* copy = about->findChild<QPushButton*>(QStringLiteral("?BUTTONCOPY"));
        ASSERT_NE(copy, nullptr);
        QTest::mouseClick(copy, Qt::LeftButton);
        about->accept();
    });
    window->press(control::kAbout);
    // The chooser is removed before the checks, so a failed check cannot leave the stub in place.
    runtime::set_folder_chooser({});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].start_path.empty());
}

}  // namespace
}  // namespace app::window
