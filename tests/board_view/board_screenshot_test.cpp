// The board as a player sees it, saved for a look: candidates shown, a
// strike-out, colour marks, a hint frame and a conflict.
#include <gtest/gtest.h>

#include <QDir>

#include "tests/board_view/board_widget_fixture.h"

namespace board_view {
namespace {

class BoardScreenshot : public board_view_test::BoardWidgetFixture {
  protected:
    BoardScreenshot() : BoardWidgetFixture(432) {}
};

TEST_F(BoardScreenshot, ShowsEveryKindOfCellLook) {
    load();
    // Some of the player's values, one of them in conflict with a given.
    for (const auto& [cell, digit] : {std::pair{3, 4}, {12, 7}, {23, 4}, {63, 9}}) {
        val.V[cell] = static_cast<std::uint8_t>(digit);
    }
    board.Refresh(true);
    ASSERT_NE(puzzle.FLAGS[63] & board::kConflict, 0);
    board.CandidateCommand(40, 4, board::candidate_command::kRemove);
    board.SetStrikeOut(2, true);
    board.SelectCell(33);
    board.ColourMark(board::selector::kCurrent, 255 + 256 * 255);  // yellow
    board.SelectCell(63);
    board.ColourMark(board::selector::kCurrent, 255);  // red: the conflict turns magenta
    board.SelectCell(77);
    board.ColourMark(board::selector::kCurrent, 192 + 256 * 192 + 65536 * 255);  // purple
    board.SetHintColour(47, 252 + 256 * 252);
    board.SetHintColour(50, 252 * 256 + 252 * 65536);
    show_active();
    QTest::mouseClick(&widget, Qt::LeftButton, {}, centre_of(24));

    ASSERT_TRUE(QDir().mkpath(REDIZI_SCREENSHOT_DIR));
    const QString path = QStringLiteral(REDIZI_SCREENSHOT_DIR "/board.png");
    const QImage image = widget.grab().toImage();
    ASSERT_TRUE(image.save(path));
    // At any screen scale: the picture has that many pixels per logical one.
    EXPECT_EQ(image.deviceIndependentSize().toSize(), widget.grid_rect().size());
}

}  // namespace
}  // namespace board_view
