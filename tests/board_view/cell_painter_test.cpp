#include "board/view/cell_painter.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "tests/board_view/board_widget_fixture.h"

namespace board_view {
namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kConflictOnRed = qRgb(255, 51, 255);
constexpr std::int32_t kYellowMark = 255 + 256 * 255;
constexpr std::int32_t kRedMark = 255;
constexpr std::int32_t kHint = 252 + 256 * 153 + 65536 * 252;  // 252, 153, 252

class CellPainting : public board_view_test::BoardWidgetFixture {
  protected:
    CellPainting() { load(); }

    QRect cell(int k) const {
        const PixelRect r = cell_rect(widget.geometry(), k);
        return {r.x, r.y, r.width, r.height};
    }

    void mark(int k, std::int32_t colour) {
        board.SelectCell(k);
        board.ColourMark(board::selector::kCurrent, colour);
    }

    // Puts a digit into a cell as a given or as the player's value.
    void put(int k, int digit, bool given) {
        val.V[k] = static_cast<std::uint8_t>(digit);
        puzzle.FLAGS[k] = given ? board::kGiven : 0;
        board.Refresh(true);
    }

    static int count_of(const QImage& image, const QRect& area, QRgb colour) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }
};

TEST_F(CellPainting, GapsShowTheGridColourAndCellsAreWhite) {
    const QImage image = render();
    const QRgb gap = widget.gap_colour().rgb();
    EXPECT_EQ(image.pixel(0, 0), gap);
    EXPECT_EQ(image.pixel(1, 40), gap);   // 2L border on the left
    EXPECT_EQ(image.pixel(33, 40), gap);  // L inside a box
    EXPECT_EQ(image.pixel(97, 40), gap);  // 2L between boxes
    EXPECT_EQ(image.pixel(98, 40), gap);
    EXPECT_EQ(image.pixel(293, 150), gap);  // 2L + 1 on the right
    EXPECT_EQ(image.pixel(291, 150), gap);
    EXPECT_EQ(image.pixel(290, 290), kWhite);  // inside cell 81, clear of its value
    EXPECT_EQ(image.pixel(cell(3).topLeft()), kWhite);
}

TEST_F(CellPainting, AColourMarkFillsTheCell) {
    mark(3, kYellowMark);
    const QImage image = render();
    EXPECT_EQ(image.pixel(cell(3).topLeft()), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(cell(3).bottomRight()), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(cell(4).topLeft()), kWhite);
}

TEST_F(CellPainting, AHintColourIsAFourPixelBandInsideAWhiteCell) {
    mark(3, kYellowMark);
    board.SetHintColour(3, kHint);
    const QImage image = render();
    const QRect c = cell(3);
    const QRgb hint = qRgb(252, 153, 252);
    const int middle = c.top() + 24;  // beside the square of 7, no candidate there
    EXPECT_EQ(image.pixel(c.left(), middle), hint);
    EXPECT_EQ(image.pixel(c.left() + kHintBand - 1, middle), hint);
    EXPECT_EQ(image.pixel(c.right(), middle), hint);
    EXPECT_EQ(image.pixel(c.left() + 12, c.top()), hint);
    EXPECT_EQ(image.pixel(c.left() + 12, c.bottom() - 3), hint);
    // Inside the band the cell is white, not its colour mark.
    EXPECT_EQ(image.pixel(c.left() + kHintBand, middle), kWhite);
}

TEST_F(CellPainting, StrikeOutsCrossRowsColumnsAndBoxes) {
    // The 5 of cell 1 strikes row 1, column 1 and box 1 out.
    board.SetStrikeOut(5, true);
    const QImage image = render();
    const auto middle_row = [&](int k) { return cell(k).top() + cell(k).height() / 2; };
    const auto middle_column = [&](int k) { return cell(k).left() + cell(k).width() / 2; };

    // Row 1 (cell 4): a horizontal line 2L thick across the middle, edge to edge.
    const QRect row_cell = cell(4);
    EXPECT_EQ(image.pixel(row_cell.right(), middle_row(4) - 1), kRed);
    EXPECT_EQ(image.pixel(row_cell.left(), middle_row(4)), kRed);
    EXPECT_EQ(image.pixel(row_cell.right(), middle_row(4) + 1), kWhite);
    EXPECT_EQ(image.pixel(middle_column(4), row_cell.top()), kWhite);

    // Column 1 (cell 37, not in row 1 or box 1): vertical only.
    const QRect column_cell = cell(37);
    EXPECT_EQ(image.pixel(middle_column(37), column_cell.top()), kRed);
    EXPECT_EQ(image.pixel(middle_column(37) - 1, column_cell.bottom()), kRed);
    EXPECT_EQ(image.pixel(column_cell.right(), middle_row(37)), kWhite);

    // Box 1 alone (cell 21, row 3, column 3): horizontal.
    EXPECT_EQ(image.pixel(cell(21).right(), middle_row(21)), kRed);
    EXPECT_EQ(image.pixel(middle_column(21), cell(21).top()), kWhite);

    // Row and column both (cell 10 is in column 1 and box 1; cell 2 in row 1 and box 1):
    // struck row and column give a cross.
    const CellLook cross = look_of_cell(board, 1);
    EXPECT_TRUE(cross.strike_horizontal);
    EXPECT_TRUE(cross.strike_vertical);
    EXPECT_EQ(image.pixel(middle_column(1), cell(1).top()), kRed);
    EXPECT_EQ(image.pixel(cell(1).left(), middle_row(1)), kRed);
}

TEST_F(CellPainting, AStrikeOutOnARedMarkIsDrawnInTheOtherAlertColour) {
    mark(4, kRedMark);
    board.SetStrikeOut(5, true);
    const QImage image = render();
    EXPECT_EQ(image.pixel(cell(4).right(), cell(4).top() + cell(4).height() / 2), kConflictOnRed);
}

TEST_F(CellPainting, ConflictingValuesAreRedAndMagentaOnARedMark) {
    put(3, 5, true);  // a second given 5 in row 1
    ASSERT_NE(puzzle.FLAGS[3] & board::kConflict, 0);
    mark(3, kRedMark);
    const QImage image = render();
    // Bold strokes have a core of the exact text colour.
    EXPECT_GT(count_of(image, cell(1), kRed), 10);
    EXPECT_GT(count_of(image, cell(3), kConflictOnRed), 10);
    EXPECT_EQ(count_of(image, cell(5), kRed), 0);  // the 7 of row 1 is no conflict

    // With a hint colour the cell is white again and its conflict plain red.
    board.SetHintColour(3, kHint);
    const QImage hinted = render();
    EXPECT_GT(count_of(hinted, cell(3), kRed), 10);
    EXPECT_EQ(count_of(hinted, cell(3), kConflictOnRed), 0);
}

TEST_F(CellPainting, ConflictsShowOnlyWhileGivensAreMarked) {
    put(3, 5, true);
    switches.mark_givens = false;
    const CellLook look = look_of_cell(board, 3);
    EXPECT_FALSE(look.conflict);
    EXPECT_FALSE(look.given_font);
    switches.mark_givens = true;
    EXPECT_TRUE(look_of_cell(board, 3).conflict);
    EXPECT_TRUE(look_of_cell(board, 3).given_font);
}

TEST_F(CellPainting, ThePlayersValuesUseTheLightFontBelowTheTop) {
    put(3, 4, false);
    const CellLook look = look_of_cell(board, 3);
    EXPECT_EQ(look.value, "4");
    EXPECT_FALSE(look.given_font);
    const QImage image = render();
    // Some ink, all of it black or grey: a light font, antialiased.
    int ink = 0;
    const QRect c = cell(3);
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.rgb() == kWhite) continue;
            ++ink;
            EXPECT_EQ(colour.red(), colour.blue());
        }
    EXPECT_GT(ink, 20);
}

TEST_F(CellPainting, CandidatesAppearWhereTheBoardShowsThem) {
    // Cell 3 can hold 1, 2 and 4.
    CellLook look = look_of_cell(board, 3);
    EXPECT_EQ(look.candidates[0], "1");
    EXPECT_EQ(look.candidates[1], "2");
    EXPECT_EQ(look.candidates[3], "4");
    EXPECT_TRUE(look.candidates[2].isEmpty());
    EXPECT_TRUE(look.value.isEmpty());

    // A removed candidate goes; hidden candidates go all at once.
    board.CandidateCommand(3, 2, board::candidate_command::kRemove);
    EXPECT_TRUE(look_of_cell(board, 3).candidates[1].isEmpty());
    puzzle.SHOWTIP = 0;
    look = look_of_cell(board, 3);
    for (const QString& candidate : look.candidates) EXPECT_TRUE(candidate.isEmpty());
}

TEST_F(CellPainting, CandidateDigitsSitInTheirSquares) {
    const QRect c = cell(3);
    const QImage image = render();
    // Ink in the squares of 1, 2 and 4, none in the square of 9.
    const auto ink_in = [&](int digit) {
        const PixelRect r = candidate_rect(widget.geometry(), digit);
        const QRect square(c.left() + r.x, c.top() + r.y, r.width, r.height);
        return square.width() * square.height() - count_of(image, square, kWhite);
    };
    EXPECT_GT(ink_in(1), 0);
    EXPECT_GT(ink_in(2), 0);
    EXPECT_GT(ink_in(4), 0);
    EXPECT_EQ(ink_in(9), 0);
    EXPECT_EQ(ink_in(3), 0);
}

TEST_F(CellPainting, LetterModeShowsTheSymbols) {
    board.SetLetterMode(true);
    EXPECT_EQ(look_of_cell(board, 1).value, "E");
    EXPECT_EQ(look_of_cell(board, 3).candidates[3], "D");
}

TEST(ColourOf, SplitsRedGreenBlue) {
    EXPECT_EQ(colour_of(255), QColor(255, 0, 0));
    EXPECT_EQ(colour_of(68 + 256 * 85 + 65536 * 255), QColor(68, 85, 255));
    EXPECT_EQ(colour_of(16777215), QColor(255, 255, 255));
}

TEST(PaintCell, IsCrispAtTwiceTheScale) {
    BoardGeometry geometry;
    LayoutBoard(geometry, 300, 300, 1);
    QImage image(2 * 40, 2 * 40, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::black);
    CellLook look;
    look.strike_horizontal = true;
    {
        QPainter painter(&image);
        paint_cell(painter, QRect(4, 4, 31, 31), look, BoardFonts{}, geometry, false);
    }
    // Cell edges and the 2-pixel line land on whole device pixels.
    EXPECT_EQ(image.pixel(7, 7), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(8, 8), kWhite);
    EXPECT_EQ(image.pixel(69, 69), kWhite);
    EXPECT_EQ(image.pixel(70, 70), qRgb(0, 0, 0));
    // Logical line rows 4 + 15 - 1 .. 4 + 15: device rows 36 to 39.
    EXPECT_EQ(image.pixel(20, 35), kWhite);
    EXPECT_EQ(image.pixel(20, 36), kRed);
    EXPECT_EQ(image.pixel(20, 39), kRed);
    EXPECT_EQ(image.pixel(20, 40), kWhite);
}

}  // namespace
}  // namespace board_view
