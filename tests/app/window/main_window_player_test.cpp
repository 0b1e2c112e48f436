// The window as a player first meets it: the board it starts on, the wheel,
// starting a puzzle over, and where the keys go after a button was clicked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "app/window/main_window.h"
#include "board/view/board_widget.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

// The restore item comes after the empty-puzzle item and the seven levels.
constexpr int kRestoreItem = 9;  // after the empty puzzle and the seven levels

class MainWindowPlayerTest : public test_support::WindowTest {
  protected:
    // The ASSERT ends only this helper when nothing has focus, and the test goes on without the
    // key.
    static void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, pressed, modifiers);
    }

    static void type_digit(int digit) { key(static_cast<Qt::Key>(Qt::Key_0 + digit)); }

    static std::string focused_name() {
        const QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused->objectName().toStdString() : "(none)";
    }

    static int value(MainWindow& window, int cell) { return window.board().val().V[cell]; }

    // A generated level-1 puzzle and its first empty cell, current.
    int play_level_one(MainWindow& window) {
        // This returns 0 if the generated puzzle has no empty cell, and callers assert on that.
        new_puzzle_from_menu(window, 1);
        EXPECT_TRUE(wait_idle(window));
        for (int cell = 1; cell <= 81; ++cell)
            if (value(window, cell) == 0) {
                window.board().FocusCell(cell, true);
                return cell;
            }
        return 0;
    }

    void choose_from_new_menu(MainWindow& window, int item) {
        // The menu answer is queued before the click that opens the New menu. The tick then runs
        // the window's periodic step.
        answer_menu(item);
        QTest::mouseClick(window.controls().button(control::kNew), Qt::LeftButton);
        window.timer_tick();
    }

    WindowProgram program_{user_};
};

TEST_F(MainWindowPlayerTest, TheStartUpBoardIsAnEmptyPuzzleToTypeInWithItsFirstStateUndoable) {
    auto window = open_window(program_);
    EXPECT_TRUE(window->edit_mode());
    EXPECT_EQ(window->controls().button(control::kOk)->text(), "Complete");
    // "?BOARD" is the board widget's object name, so the keys below reach the board.
    ASSERT_EQ(focused_name(), "?BOARD");

    window->board().FocusCell(10, true);
    type_digit(4);
    ASSERT_EQ(value(*window, 10), 4);
    EXPECT_TRUE(window->controls().button(control::kUndo)->isEnabled());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(value(*window, 10), 0);
    // Undoing the first entry of the start-up board must not beep, because that first state is on
    // the undo stack.
    EXPECT_EQ(error_beeps_, 0);

    // No playing time while the puzzle is entered, however long it takes.
    type_digit(4);
    QTest::qWait(50);
    window->timer_tick();
    EXPECT_EQ(window->board().val().DWTIME, 0);
    EXPECT_TRUE(window->controls().time_used()->text().isEmpty());
}

TEST_F(MainWindowPlayerTest, ShowCandidatesOnTheStartUpBoardDrawsThemAndFollowsTyping) {
    auto window = open_window(program_);
    const board::Board& board = window->board();
    QTest::mouseClick(window->controls().check_box(control::kShowTip), Qt::LeftButton);
    ASSERT_TRUE(window->controls().check_box(control::kShowTip)->isChecked());
    // 0x1FF sets all nine candidate bits, one per digit, on an empty board.
    EXPECT_EQ(board.shown_candidate_windows(1), 0x1FFu);
    EXPECT_EQ(board.shown_candidate_windows(81), 0x1FFu);

    window->board().FocusCell(1, true);
    type_digit(5);
    EXPECT_EQ(board.shown_candidate_windows(1), 0u);
    // Cell 2 shares cell 1's row, so it loses digit 5's bit (1 << 4). Cell 81 shares no row,
    // column or box with cell 1 and keeps all nine.
    EXPECT_EQ(board.shown_candidate_windows(2), 0x1FFu & ~(1u << 4));  // same row
    EXPECT_EQ(board.shown_candidate_windows(81), 0x1FFu);
}

TEST_F(MainWindowPlayerTest, NewEmptyPuzzleShowsTheTimeReset) {
    auto window = open_window(program_);
    // A puzzle played for a minute and a second.
    const_cast<board::VAL&>(window->board().val()).DWTIME = 6100;
    window->timer_tick();
    ASSERT_EQ(window->controls().time_used()->text(), "00:01:01");
    choose_from_new_menu(*window, 1);
    EXPECT_EQ(window->board().val().DWTIME, 0);
    EXPECT_TRUE(window->controls().time_used()->text().isEmpty());
}

TEST_F(MainWindowPlayerTest, TheWheelChangesTheCellUnderThePointer) {
    auto window = open_window(program_);
    board_view::BoardWidget& widget = window->board_widget();
    window->board().FocusCell(1, true);
    // The focus is on cell 1 while the pointer is over cell 41. The wheel fills 41 with 1 and
    // moves the current cell there.
    const QPointF at = widget.mapFromGlobal(widget.cell_rect(41).center());
    QWheelEvent towards_user(at, widget.mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {},
                             Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &towards_user);
    EXPECT_EQ(value(*window, 41), 1);
    EXPECT_EQ(value(*window, 1), 0);
    EXPECT_EQ(window->board().current_cell(), 41);
    type_digit(7);
    EXPECT_EQ(value(*window, 41), 7);
}

TEST_F(MainWindowPlayerTest, RestoreStartsThePuzzleOverAndUndoTakesItBack) {
    auto window = open_window(program_);
    // Greyed in edit mode: the puzzle being entered stays.
    window->board().FocusCell(1, true);
    type_digit(8);
    // In edit mode, Restore is greyed, so the typed 8 stays.
    choose_from_new_menu(*window, kRestoreItem);
    EXPECT_EQ(value(*window, 1), 8);

    const int cell = play_level_one(*window);
    ASSERT_NE(cell, 0);
    const int givens = window->board().count_givens();
    // Typing the cell's ORG digit is a correct entry, so it is kept.
    type_digit(window->board().puzzle().ORG[cell]);
    ASSERT_NE(value(*window, cell), 0);
    const_cast<board::VAL&>(window->board().val()).DWTIME = 6100;

    // Restore empties every entered cell back to the givens and resets the shown time.
    choose_from_new_menu(*window, kRestoreItem);
    EXPECT_EQ(value(*window, cell), 0);
    EXPECT_EQ(window->board().count_values(), givens);
    EXPECT_EQ(window->board().count_givens(), givens);
    EXPECT_FALSE(window->edit_mode());
    EXPECT_TRUE(window->controls().time_used()->text().isEmpty());
    EXPECT_EQ(error_beeps_, 0);

    QTest::mouseClick(window->controls().button(control::kUndo), Qt::LeftButton);
    EXPECT_EQ(value(*window, cell), window->board().puzzle().ORG[cell]);
    // Ctrl+Shift+Z redoes the restore, so the cell is emptied again.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(value(*window, cell), 0);
}

TEST_F(MainWindowPlayerTest, AfterAClickOnAButtonTheKeysStillGoToTheBoard) {
    auto window = open_window(program_);  // edit mode: no clock brings the focus back
    window->board().FocusCell(20, true);
    QTest::mouseClick(window->controls().button(control::kHint), Qt::LeftButton);
    // The baseline is taken after the Hint click, since the hint's own beep may still come and
    // must not count against Delete.
    const int beeps = error_beeps_;  // the hint is still to come
    EXPECT_EQ(focused_name(), "?BOARD");
    type_digit(6);
    EXPECT_EQ(value(*window, 20), 6);
    key(Qt::Key_Delete);  // empties the cell, presses nothing
    EXPECT_EQ(value(*window, 20), 0);
    EXPECT_EQ(error_beeps_, beeps);

    QTest::mouseClick(window->controls().check_box(control::kShowTip), Qt::LeftButton);
    QTest::mouseClick(window->controls().button(control::kUndo), Qt::LeftButton);
    EXPECT_EQ(focused_name(), "?BOARD");
    // Tab still reaches the buttons.
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(focused_name(), "?BOARD");
}

TEST_F(MainWindowPlayerTest, CtrlShiftZRedoesAndShiftF10AsksForTheCellMenu) {
    auto window = open_window(program_);
    window->board().FocusCell(5, true);
    type_digit(3);
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(value(*window, 5), 0);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(value(*window, 5), 3);
    EXPECT_EQ(error_beeps_, 0);

    // Both keys take the right click's way to the cell menu.
    QSignalSpy passed(&window->board_widget(), &board_view::BoardWidget::key_passed);
    key(Qt::Key_F10, Qt::ShiftModifier);
    key(Qt::Key_Menu);
    QApplication::processEvents();
    ASSERT_EQ(passed.size(), 2);
    EXPECT_EQ(passed.at(0).at(0).toInt(), board::key::kMenu);
    EXPECT_EQ(passed.at(1).at(0).toInt(), board::key::kMenu);
    EXPECT_EQ(menus_shown_, 2);
    EXPECT_EQ(error_beeps_, 0);
    EXPECT_EQ(value(*window, 5), 3);
}

}  // namespace
}  // namespace app::window
