// Pictures of the window for a person to look at, saved in the build folder.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "app/window/main_window.h"
#include "app/window/window_fonts.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

// The pictures go to REDIZI_SCREENSHOT_DIR for a person to compare; only sizes and states are
// asserted, never the pictures themselves.
class MainWindowScreenshot : public test_support::WindowTest {
  protected:
    // Creates the folder, lets pending layout and paint events run so the grab shows the current
    // state, then saves the widget's picture.
    static void save(QWidget& window, const QString& name) {
        QDir().mkpath(QStringLiteral(REDIZI_SCREENSHOT_DIR));
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QStringLiteral(REDIZI_SCREENSHOT_DIR "/") + name));
    }
    WindowProgram program_{user_};
};

TEST_F(MainWindowScreenshot, DefaultSizeAfterALevelThreePuzzle) {
    auto window = open_window(program_);
    // A fresh user has no stored size, so the window opens at the first-start size for the primary
    // screen.
    EXPECT_EQ(window->size(),
              first_start_window_size(QGuiApplication::primaryScreen()->availableGeometry()));
    new_puzzle_from_menu(*window, 3);
    ASSERT_TRUE(wait_idle(*window));
    // Cell 41 is the centre: row (41 - 1) / 9 + 1 = 5, column (41 - 1) % 9 + 1 = 5.
    window->board().FocusCell(41, true);
    save(*window, QStringLiteral("main_window_level3.png"));
}

TEST_F(MainWindowScreenshot, WhileALongGenerationRuns) {
    auto window = open_window(program_);
    // Level 7 takes long enough that the job is still running when the call returns.
    new_puzzle_from_menu(*window, 7);
    ASSERT_TRUE(window->busy());
    ASSERT_TRUE(window->controls().string_info()->isVisible());
    save(*window, QStringLiteral("main_window_busy.png"));
    // Ok is pressed while busy, and the wait lets the job end before the window is destroyed.
    window->press(control::kOk);
    ASSERT_TRUE(wait_idle(*window));
}

TEST_F(MainWindowScreenshot, AnEmptyPuzzleToTypeIn) {
    auto window = open_window(program_);
    // Item 1 of the New menu is chosen before the click that opens it; it leaves the window in
    // edit mode.
    answer_menu(1);
    QTest::mouseClick(window->controls().button(control::kNew), Qt::LeftButton);
    window->timer_tick();
    ASSERT_TRUE(window->edit_mode());
    save(*window, QStringLiteral("main_window_empty_puzzle.png"));
}

TEST_F(MainWindowScreenshot, CandidatesStrikeOutColourMarkAndConflict) {
    auto window = open_window(program_);
    window->resize(720, 520);
    new_puzzle_from_menu(*window, 3);
    ASSERT_TRUE(wait_idle(*window));
    board::Board& board = window->board();
    QTest::mouseClick(window->controls().check_box(control::kShowTip), Qt::LeftButton);
    ASSERT_NE(board.puzzle().SHOWTIP, 0);

    // A digit that repeats a given of its row: a conflict.
    int empty = 0;
    int given_digit = 0;
    // Finds the first empty cell whose row holds a given. For example, cell 14 has row_start (14 -
    // 1) / 9 * 9 + 1 = 10, so cells 10 to 18 are checked. Typing that given's digit into the empty
    // cell makes the conflict.
    for (int cell = 1; cell <= 81 && empty == 0; ++cell) {
        if (board.val().V[cell] != 0) continue;
        const int row_start = (cell - 1) / 9 * 9 + 1;
        for (int other = row_start; other < row_start + 9; ++other)
            if (board.val().V[other] != 0) {
                empty = cell;
                given_digit = board.val().V[other];
                break;
            }
    }
    ASSERT_NE(empty, 0);
    board.FocusCell(empty, true);
    QTest::keyClick(QApplication::focusWidget(), static_cast<char>('0' + given_digit));
    board.MarkConflicts();

    // Strikes out the digit in cell 1, or 5 when cell 1 is empty.
    board.SetStrikeOut(board.val().V[1] != 0 ? board.val().V[1] : 5, true);
    board.FocusCell(81, true);
    board.ColourMark(board::selector::kCurrent, 0x00FFFF);  // yellow
    board.FocusCell(empty, true);
    save(*window, QStringLiteral("main_window_marks.png"));
}

TEST_F(MainWindowScreenshot, TheKeyboardFocusOnAMarkerAndAButton) {
    auto window = open_window(program_);
    // Ctrl+Tab moves the focus onto a marker.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    save(*window, QStringLiteral("main_window_focus_marker.png"));
    // Tabs on for at most 60 steps until New has the focus, stopping early if no widget has it.
    for (int step = 0; step < 60 && QApplication::focusWidget() != nullptr &&
                       QApplication::focusWidget() != window->controls().button(control::kNew);
         ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->controls().button(control::kNew));
    save(*window, QStringLiteral("main_window_focus.png"));
}

TEST_F(MainWindowScreenshot, TheAboutWindow) {
    auto window = open_window(program_);
    bool saved = false;
    // A zero-delay timer fires inside the modal loop that press(kAbout) starts, so the dialog can
    // be grabbed and accepted. A failed ASSERT returns only from this lambda, leaving saved false
    // for the check below.
    QTimer::singleShot(0, [&saved] {
        auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        save(*about, QStringLiteral("about_window.png"));
        saved = true;
        about->accept();
    });
    window->press(control::kAbout);
    EXPECT_TRUE(saved);
}

TEST_F(MainWindowScreenshot, LongerTextsOfAnotherLanguageStillFit) {
    // Language 3 is written before the second program is made from the same user, so its window
    // starts in that language.
    program_.settings().write("Options", "CurLanguage", "3");
    WindowProgram german(user_);
    auto window = open_window(german);
    for (const ControlSpec& spec : control_list()) {
        const auto* button =
            qobject_cast<const QAbstractButton*>(window->controls().widget(spec.number));
        if (button == nullptr || !button->isVisible() || button->text().isEmpty()) continue;
        // A button may be up to 4 pixels narrower than its text needs.
        EXPECT_LE(button->sizeHint().width(), button->width() + 4) << spec.label;
    }
    save(*window, QStringLiteral("main_window_german.png"));
}

}  // namespace
}  // namespace app::window
