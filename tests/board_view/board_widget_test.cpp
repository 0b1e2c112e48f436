/*
 * Drives the board widget through real Qt events over the fixture's board and checks what reaches
 * the board data, the view and the key_passed signal. Clicks and the wheel pick and change cells,
 * typed digits and letters set values, other keys are passed on as codes, and busy mode blocks
 * cell input. Further fixtures place the widget between two buttons to check Tab against Ctrl+Tab
 * and when focus is asked back. Others check layout, rendering at two scales, the gap colour and
 * the symbol and code-page helpers.
 */
#include "board/view/board_widget.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWheelEvent>

#include "tests/board_view/board_widget_fixture.h"

namespace board_view {
namespace {

using board_view_test::BoardWidgetFixture;

class BoardInput : public BoardWidgetFixture {
  protected:
    // The window is active before each test, so clicks give the widget focus.
    BoardInput() {
        load();
        show_active();
    }

    void click(int cell, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&widget, button, {}, centre_of(cell));
        // Lets any work the click queued run before the test checks.
        QCoreApplication::processEvents();
    }

    // One event of `angle` eighths of a degree at `at` (the current cell's
    // centre when null); positive turns the wheel away from the user.
    void wheel(int angle, QPoint at = {}) {
        // centre_of is already in widget coordinates; a point at the widget's own origin also
        // counts as null and falls back to the current cell.
        const QPointF point = at.isNull() ? centre_of(board.current_cell()) : at;
        QWheelEvent event(point, widget.mapToGlobal(point), {}, QPoint(0, angle), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &event);
    }

    // Members are built before the constructor body, so the spy is already listening during load
    // and show_active.
    QSignalSpy passed{&widget, &BoardWidget::key_passed};
};

TEST_F(BoardInput, ALeftClickMakesTheCellCurrent) {
    click(41);
    EXPECT_EQ(board.current_cell(), 41);
    EXPECT_TRUE(widget.hasFocus());
    click(3);
    EXPECT_EQ(board.current_cell(), 3);
    // The gaps belong to no cell.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(33, 40));
    EXPECT_EQ(board.current_cell(), 3);
}

TEST_F(BoardInput, TypedDigitsSetValuesOfTheClickedCell) {
    click(3);
    QTest::keyClick(&widget, Qt::Key_4);
    EXPECT_EQ(val.V[3], 4);
    QTest::keyClick(&widget, Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(val.V[3], 2);
    QTest::keyClick(&widget, Qt::Key_Backspace);
    EXPECT_EQ(val.V[3], 0);
    // Each change reached the board: conflicts and candidates follow.
    QTest::keyClick(&widget, Qt::Key_5);
    EXPECT_NE(puzzle.FLAGS[3] & board::kConflict, 0);
    EXPECT_TRUE(view.beeps.empty());
}

TEST_F(BoardInput, AGivenAndAStrayLetterGiveTheErrorBeep) {
    click(1);
    QTest::keyClick(&widget, Qt::Key_9);
    // A given keeps its value; the key only beeps.
    EXPECT_EQ(val.V[1], 5);
    click(3);
    QTest::keyClick(&widget, Qt::Key_X);
    EXPECT_EQ(val.V[3], 0);
    EXPECT_EQ(view.beeps, (std::vector{board::BeepKind::Error, board::BeepKind::Error}));
}

TEST_F(BoardInput, TheDigitRowOfAFrenchKeyboardSetsDigitsWithoutShift) {
    // X11 keycodes 10 and 11 with what the French layout types on them.
    const auto press = [this](Qt::Key key, quint32 keycode, const QString& text) {
        // The fourth argument is the native scan code, and only with it does the same text count
        // as a digit.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, keycode, 0, 0, text);
        QApplication::sendEvent(&widget, &event);
    };
    click(3);
    press(Qt::Key_Ampersand, 10, QStringLiteral("&"));
    EXPECT_EQ(val.V[3], 1);
    press(Qt::Key_Eacute, 11, QString(QChar(0xE9)));
    EXPECT_EQ(val.V[3], 2);
    EXPECT_TRUE(view.beeps.empty());
    // The same characters from elsewhere are no digits.
    press(Qt::Key_Ampersand, 0, QStringLiteral("&"));
    EXPECT_EQ(val.V[3], 2);
    EXPECT_EQ(view.beeps, std::vector{board::BeepKind::Error});
}

TEST_F(BoardInput, LettersTypeTheirSymbolsInLetterMode) {
    board.SetLetterMode(true);
    click(3);
    QTest::keyClick(&widget, Qt::Key_B);
    EXPECT_EQ(val.V[3], 2);
    QTest::keyClick(&widget, Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(val.V[3], 4);
}

TEST_F(BoardInput, KeysTheBoardPassesOnArriveAsKeyPassed) {
    click(3);
    QTest::keyClick(&widget, Qt::Key_Right);
    QTest::keyClick(&widget, Qt::Key_Tab);
    QTest::keyClick(&widget, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&widget, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_7, Qt::AltModifier);
    // Right and Tab both arrive as 39 and Shift+Backtab as 37; Ctrl adds 512 and Alt adds 1024 to
    // the key's character.
    EXPECT_EQ(passed_keys(passed), (std::vector{39, 39, 37, 512 + 'C', 1024 + '7'}));
    EXPECT_EQ(board.current_cell(), 3);  // moving is the main window's job
    QTest::keyClick(&widget, Qt::Key_Escape);
    // Escape asks the view to close, once.
    EXPECT_EQ(view.close_requests, 1);
}

TEST_F(BoardInput, ADoubleClickPassesFive) {
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, centre_of(20));
    QCoreApplication::processEvents();
    EXPECT_EQ(board.current_cell(), 20);
    // The double click makes cell 20 current and passes 5 alone, with no other code.
    EXPECT_EQ(passed_keys(passed), std::vector{5});
}

TEST_F(BoardInput, ARightClickMakesTheCellCurrentAndAsksForItsMenu) {
    click(30, Qt::RightButton);
    EXPECT_EQ(board.current_cell(), 30);
    // A right click that releases over the pressed cell passes 130; the menu key then passes 93.
    EXPECT_EQ(passed_keys(passed), std::vector{130});
    QTest::keyClick(&widget, Qt::Key_Menu);
    QCoreApplication::processEvents();
    EXPECT_EQ(passed_keys(passed), (std::vector{130, 93}));
    // Shift+F10 is the menu key of keyboards without one; F10 alone is not.
    QTest::keyClick(&widget, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(&widget, Qt::Key_F10);
    QCoreApplication::processEvents();
    EXPECT_EQ(passed_keys(passed), (std::vector{130, 93, 93}));
    EXPECT_EQ(board.current_cell(), 30);
}

TEST_F(BoardInput, TheRightButtonReleasedOverAnotherCellAsksForNothing) {
    QTest::mousePress(&widget, Qt::RightButton, {}, centre_of(30));
    EXPECT_TRUE(widget.right_button_down());
    QTest::mouseRelease(&widget, Qt::RightButton, {}, centre_of(31));
    QCoreApplication::processEvents();
    EXPECT_FALSE(widget.right_button_down());
    // The press already made cell 30 current; the release over 31 only clears the button state.
    EXPECT_EQ(board.current_cell(), 30);
    EXPECT_TRUE(passed.isEmpty());
}

TEST_F(BoardInput, TheWheelStepsTheCurrentCellsValueByWholeNotches) {
    click(3);
    // A whole notch is 120 eighths of a degree; halves are added up until they reach one.
    wheel(-120);  // towards the user: up
    EXPECT_EQ(val.V[3], 1);
    wheel(-60);
    EXPECT_EQ(val.V[3], 1);
    wheel(-60);
    EXPECT_EQ(val.V[3], 2);
    wheel(360);  // three notches away: down, through empty to 9
    EXPECT_EQ(val.V[3], 9);
}

TEST_F(BoardInput, TheWheelActsOnTheCellUnderThePointerAndMakesItCurrent) {
    click(3);
    wheel(-120, centre_of(4));
    EXPECT_EQ(val.V[4], 1);
    EXPECT_EQ(val.V[3], 0);
    EXPECT_EQ(board.current_cell(), 4);
    EXPECT_TRUE(widget.hasFocus());
    // Half a notch over one cell does not add up with half a notch over another.
    wheel(-60, centre_of(6));
    wheel(-60, centre_of(7));
    EXPECT_EQ(val.V[6], 0);
    EXPECT_EQ(val.V[7], 0);
    EXPECT_EQ(board.current_cell(), 7);
    // Over a given (mode 3) the wheel highlights its digit; in a gap it does nothing.
    wheel(-120, centre_of(1));
    EXPECT_EQ(board.current_cell(), 1);
    EXPECT_EQ(board.last_colour_value(), 5);
    wheel(-120, QPoint(33, 40));
    EXPECT_EQ(board.current_cell(), 1);
    EXPECT_TRUE(view.beeps.empty());
}

TEST_F(BoardInput, WhileBusyCellsIgnoreKeysClicksAndTheWheel) {
    click(3);
    // busy is read from the switches on each event, so setting it mid-test takes effect at once.
    switches.busy = true;
    QTest::keyClick(&widget, Qt::Key_4);
    wheel(-120);
    click(40);
    EXPECT_EQ(val.V[3], 0);
    EXPECT_EQ(board.current_cell(), 3);
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, centre_of(3));
    EXPECT_TRUE(passed.isEmpty());
    // The menu request still reaches the main window, which refuses it audibly.
    click(3, Qt::RightButton);
    EXPECT_EQ(passed_keys(passed), std::vector{130});
}

TEST_F(BoardInput, TheCursorIsAHandOverCellsThePlayerMayFill) {
    const auto cursor_over = [&](QPoint point) {
        QTest::mouseMove(&widget, point);
        return widget.cursor().shape();
    };
    EXPECT_EQ(cursor_over(centre_of(3)), Qt::PointingHandCursor);
    // The hand marks cells the player may fill; a given, edit mode and busy mode show the I-beam
    // instead, and gaps get the arrow.
    EXPECT_EQ(cursor_over(centre_of(1)), Qt::IBeamCursor);    // a given
    EXPECT_EQ(cursor_over(QPoint(33, 40)), Qt::ArrowCursor);  // a gap
    puzzle.MODUS = board::kEditMode;
    EXPECT_EQ(cursor_over(centre_of(4)), Qt::IBeamCursor);
    puzzle.MODUS = 0;
    switches.busy = true;
    EXPECT_EQ(cursor_over(centre_of(5)), Qt::IBeamCursor);
}

TEST_F(BoardInput, TheCaretIsACentredBarInTheFocusedCurrentCell) {
    // Candidates are hidden so only the caret draws inside the empty cell.
    puzzle.SHOWTIP = 0;
    click(3);
    const QRect cell(widget.mapFromGlobal(widget.cell_rect(3).topLeft()),
                     widget.cell_rect(3).size());
    // At line thickness 1 this is caret_rect's x, (width - 1) / 2, mapped into widget coordinates.
    const int bar = cell.left() + (cell.width() - 1) / 2;
    QImage image = render();
    EXPECT_EQ(image.pixel(bar, cell.top() + 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(bar, cell.bottom() - 1), qRgb(0, 0, 0));
    // The bar starts one pixel below the cell top and is one pixel wide.
    EXPECT_EQ(image.pixel(bar, cell.top()), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(bar + 1, cell.top() + 5), qRgb(255, 255, 255));
    switches.busy = true;
    image = render();
    EXPECT_EQ(image.pixel(bar, cell.top() + 1), qRgb(255, 255, 255));
}

TEST_F(BoardInput, CellRectIsOnTheScreenAndZeroMeansTheCurrentCell) {
    click(11);
    const QRect rect = widget.cell_rect(11);
    EXPECT_EQ(rect.topLeft(), widget.mapToGlobal(QPoint(34, 34)));
    EXPECT_EQ(rect.size(), QSize(31, 31));
    EXPECT_EQ(widget.cell_rect(0), rect);
    EXPECT_EQ(widget.cell_rect(82), QRect());
}

TEST_F(BoardInput, TheBoardsFocusCellMovesTheCaretWithoutASelectionReport) {
    click(3);
    // FocusCell with true moves the current cell and gives the widget keyboard focus, so the next
    // digit lands in cell 51.
    board.FocusCell(51, true);
    EXPECT_EQ(board.current_cell(), 51);
    EXPECT_TRUE(widget.hasFocus());
    QTest::keyClick(&widget, Qt::Key_6);
    EXPECT_EQ(val.V[51], 6);
}

TEST_F(BoardInput, LosingTheFocusAsksForItBack) {
    click(3);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    // Activating another window takes the focus away, which the board records as needing it back.
    EXPECT_TRUE(board.needs_focus());
}

// The board between two other controls of a window.
class BoardInFocusChain : public BoardWidgetFixture {
  protected:
    BoardInFocusChain() {
        load();
        // The widget becomes a child of host, between the two buttons in the tab order.
        widget.setParent(&host);
        QWidget::setTabOrder(&before, &widget);
        QWidget::setTabOrder(&widget, &after);
        host.show();
        QApplication::setActiveWindow(&host);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
        board.FocusCell(3, true);
    }
    // Unparents the widget before host is destroyed. host is a member of this class and goes
    // first, and would otherwise delete a widget the base class still holds as a member.
    ~BoardInFocusChain() override { widget.setParent(nullptr); }

    QWidget host;
    QPushButton before{QStringLiteral("before"), &host};
    QPushButton after{QStringLiteral("after"), &host};
};

TEST_F(BoardInFocusChain, TabMovesTheCellAndCtrlTabMovesToTheNextControl) {
    ASSERT_TRUE(widget.hasFocus());
    QSignalSpy passed{&widget, &BoardWidget::key_passed};
    QTest::keyClick(&widget, Qt::Key_Tab);
    EXPECT_TRUE(widget.hasFocus());
    // Plain Tab stays on the board and is passed on as 39.
    EXPECT_EQ(passed_keys(passed), std::vector{39});

    // With Ctrl, Tab and Backtab leave the board for the next or previous control; FocusCell
    // brings the focus back before each try.
    QTest::keyClick(&widget, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(after.hasFocus());
    board.FocusCell(3, true);
    QTest::keyClick(&widget, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(before.hasFocus());
    board.FocusCell(3, true);
    QTest::keyClick(&widget, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(before.hasFocus());
    EXPECT_EQ(passed_keys(passed), std::vector{39});  // none of them reached the window
    EXPECT_TRUE(view.beeps.empty());
}

TEST_F(BoardInFocusChain, OnlyAFocusTakenOtherwiseThanByTabIsAskedBack) {
    QTest::keyClick(&widget, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(after.hasFocus());
    EXPECT_FALSE(board.needs_focus());
    // Focus coming back by Shift+Backtab also does not count as lost.
    QTest::keyClick(&after, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(widget.hasFocus());
    EXPECT_FALSE(board.needs_focus());

    // A mouse click takes the focus otherwise than by Tab, so the board asks for it back.
    QTest::mouseClick(&after, Qt::LeftButton);
    ASSERT_TRUE(after.hasFocus());
    EXPECT_TRUE(board.needs_focus());
}

class BoardLayoutInWidget : public BoardWidgetFixture {};

TEST_F(BoardLayoutInWidget, GridRectAndARepeatedLayoutOnlyRebuildingFonts) {
    EXPECT_EQ(widget.grid_rect(), QRect(0, 0, 294, 294));
    EXPECT_EQ(widget.size(), QSize(294, 294));
    // The fixture already sized the widget to the 294 x 294 grid, so laying out again only
    // rebuilds fonts and returns false.
    EXPECT_FALSE(widget.layout_board(1));
    EXPECT_EQ(widget.geometry().font_size, 31);
    widget.resize(500, 400);
    EXPECT_TRUE(widget.layout_board(2));
    // Setting 2 on the shorter side 400 gives 44 - 4 = 40.
    EXPECT_EQ(widget.geometry().font_size, 400 / 9 - 4);
}

TEST_F(BoardLayoutInWidget, RendersCrisplyAtTwiceTheScale) {
    load();
    const QImage image = render(2);
    ASSERT_EQ(image.size(), QSize(588, 588));
    const QRgb gap = widget.gap_colour().rgb();
    // The one-pixel gap at x = 33 is exactly two device pixels wide.
    EXPECT_EQ(image.pixel(65, 80), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(66, 80), gap);
    EXPECT_EQ(image.pixel(67, 80), gap);
    EXPECT_EQ(image.pixel(68, 80), qRgb(255, 255, 255));
    // The two-pixel gap between boxes, x = 97 and 98: four device pixels.
    EXPECT_EQ(image.pixel(193, 80), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(194, 80), gap);
    EXPECT_EQ(image.pixel(197, 80), gap);
    EXPECT_EQ(image.pixel(198, 80), qRgb(255, 255, 255));
}

TEST_F(BoardLayoutInWidget, TheGapColourIsTheCallers) {
    widget.set_gap_colour(QColor(0, 0, 128));
    EXPECT_EQ(render().pixel(33, 40), qRgb(0, 0, 128));
}

TEST_F(BoardLayoutInWidget, WithoutABoardTheGridIsEmpty) {
    widget.set_board(nullptr);
    const QImage image = render();
    EXPECT_EQ(image.pixel(33, 40), widget.gap_colour().rgb());
    EXPECT_EQ(image.pixel(40, 40), qRgb(255, 255, 255));
}

TEST(BoardWidgetSymbols, KeysAndCharacterSetsFollowTheCodePage) {
    BoardWidget widget;
    // Letters map to their upper-case key, digits to themselves, and punctuation such as '#' to
    // kNoKey.
    EXPECT_EQ(widget.key_for_symbol('a'), 'A');
    EXPECT_EQ(widget.key_for_symbol('Q'), 'Q');
    EXPECT_EQ(widget.key_for_symbol('7'), '7');
    EXPECT_EQ(widget.key_for_symbol('#'), board::kNoKey);
    EXPECT_NE(widget.key_for_symbol(0xC4), board::kNoKey);  // typed as a character
    EXPECT_EQ(widget.keyboard_layout().code_page, 1252);
    EXPECT_EQ(widget.font_charset(1252), 0);
    // REDIZI_CODEPAGE overrides the code page of the keyboard layout; it is unset afterwards so
    // later tests see the default.
    qputenv("REDIZI_CODEPAGE", "1251");
    EXPECT_EQ(widget.keyboard_layout().code_page, 1251);
    EXPECT_EQ(widget.font_charset(1251), board::charset_of_code_page(1251));
    qunsetenv("REDIZI_CODEPAGE");
    // The centisecond clock does not go backwards between two reads.
    const std::int64_t before = widget.monotonic_centiseconds();
    EXPECT_GE(widget.monotonic_centiseconds(), before);
}

}  // namespace
}  // namespace board_view
