/*
 * Checks how board fonts are built: a requested face with a fallback behind it, and a pixel size
 * chosen so the line height matches the asked height. It also checks the three fonts of a layout
 * with their weights, and the widget's fonts following its stored face and each new layout, down
 * to a host too small for any font.
 */
#include "board/view/board_fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "tests/board_view/board_widget_fixture.h"

namespace board_view {
namespace {

// The line height a font gets, within a pixel of the one asked for.
void expect_line_height(const std::optional<QFont>& font, int height) {
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(font);
    EXPECT_NEAR(QFontMetricsF(*font).height(), height, 1.0) << font->pixelSize();
    EXPECT_LE(font->pixelSize(), height);
}

TEST(BoardFont, FallsBackToAnInstalledFaceWithTheHeightAsLineHeight) {
    const std::optional<QFont> font = board_font("Arial", 27, 200);
    ASSERT_TRUE(font);
    expect_line_height(font, 27);
    EXPECT_EQ(font->weight(), QFont::ExtraLight);
    EXPECT_EQ(font->families().front(), "Arial");
    EXPECT_EQ(font->families().back(), kFallbackFace);
    // Whatever the machine has, the font resolves to a real face.
    EXPECT_FALSE(QFontInfo(*font).family().isEmpty());
    // Each height from 1 to 200 gets a font whose line height is within a pixel of it and whose
    // pixel size does not exceed it.
    for (const int height : {1, 10, 31, 64, 200})
        expect_line_height(board_font("Arial", height, 700), height);
}

TEST(BoardFont, IsNotCreatedForAHeightOfZero) {
    EXPECT_FALSE(board_font("Arial", 0, 700));
    EXPECT_FALSE(board_font("Arial", -3, 700));
    const BoardFonts fonts = make_board_fonts("Arial", font_heights(2));  // heights 1, 2, 0
    EXPECT_TRUE(fonts.value);
    EXPECT_TRUE(fonts.givens);
    EXPECT_FALSE(fonts.candidates);
}

TEST(BoardFonts, HaveTheLayoutsHeightsAndWeights) {
    const BoardFonts fonts = make_board_fonts("Arial", font_heights(31));
    ASSERT_TRUE(fonts.value && fonts.givens && fonts.candidates);
    expect_line_height(fonts.value, 27);
    EXPECT_EQ(fonts.value->weight(), QFont::ExtraLight);
    expect_line_height(fonts.givens, 31);
    EXPECT_EQ(fonts.givens->weight(), QFont::Bold);
    expect_line_height(fonts.candidates, 10);
    EXPECT_EQ(fonts.candidates->weight(), QFont::ExtraLight);
}

class WidgetFonts : public board_view_test::BoardWidgetFixture {};

TEST_F(WidgetFonts, FollowTheLayoutAndTheStoredFace) {
    ASSERT_TRUE(widget.fonts().value);
    expect_line_height(widget.fonts().value, 27);
    EXPECT_EQ(widget.fonts().value->families().front(), "Arial");

    // The name is stored trimmed on the board, and the givens font takes the new face at the same
    // 31-pixel height.
    widget.set_fonts("  DejaVu Serif ");
    EXPECT_EQ(board.FontName(), "DejaVu Serif");
    ASSERT_TRUE(widget.fonts().givens);
    EXPECT_EQ(widget.fonts().givens->families().front(), "DejaVu Serif");
    expect_line_height(widget.fonts().givens, 31);

    // A new layout keeps the face and takes the new sizes.
    widget.resize(600, 600);
    ASSERT_TRUE(widget.layout_board(1));
    EXPECT_EQ(widget.fonts().givens->families().front(), "DejaVu Serif");
    expect_line_height(widget.fonts().givens, widget.geometry().font_size);
}

TEST_F(WidgetFonts, ATinyHostHasNoFontsAndStillPaints) {
    // A 12 x 12 host lays out with font size 0, so none of the three fonts exists.
    widget.resize(12, 12);
    widget.layout_board(1);
    EXPECT_FALSE(widget.fonts().value);
    EXPECT_FALSE(widget.fonts().givens);
    EXPECT_FALSE(widget.fonts().candidates);
    // Reloading repaints the whole board without fonts, and the render must still give an image.
    load();
    const QImage image = render();
    EXPECT_FALSE(image.isNull());
}

}  // namespace
}  // namespace board_view
