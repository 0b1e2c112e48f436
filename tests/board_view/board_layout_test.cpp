/*
 * Checks the pure layout functions on fixed numbers. LayoutBoard fills a BoardGeometry from a host
 * size and a thickness setting and reports whether a new layout was made; cell_rect,
 * candidate_rect, caret_rect and cell_at then read that geometry. The parameter table pins font
 * size, line thickness, cell size, grid size and the x of each column for several hosts. The other
 * tests cover tiny hosts, repeated layouts and points in the gaps.
 */
#include "board/view/board_layout.h"

#include <gtest/gtest.h>

#include <array>

namespace board_view {
namespace {

struct LayoutCase {
    int width, height, setting;
    // The table's numbers fit these rules: font size is the shorter side / 9 minus twice the
    // setting, line is font size / 36 plus the setting, and each cell side is (host side - 14 *
    // line - 1) / 9. For 300, 300, 1 that gives 31, 1 and 285 / 9 = 31.
    int font_size, line, cell_width, cell_height, grid_width, grid_height;
    std::array<int, 9> columns;  // x of the cells of a row
};

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, GivesTheSizesAndCellPositions) {
    const LayoutCase& c = GetParam();
    BoardGeometry geometry;
    ASSERT_TRUE(LayoutBoard(geometry, c.width, c.height, c.setting));
    EXPECT_EQ(geometry.font_size, c.font_size);
    EXPECT_EQ(geometry.line_thickness, c.line);
    EXPECT_EQ(geometry.cell_width, c.cell_width);
    EXPECT_EQ(geometry.cell_height, c.cell_height);
    EXPECT_EQ(geometry.grid, (PixelRect{0, 0, c.grid_width, c.grid_height}));
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(cell_rect(geometry, j + 1).x, c.columns[j]) << "column " << j;
        // Rows follow the same rule with the cell height.
        const PixelRect down = cell_rect(geometry, 9 * j + 1);
        EXPECT_EQ(down.y, j * c.cell_height + c.line * (j + j / 3 + 2)) << "row " << j;
    }
    // The right and bottom border are one pixel wider than the left and top.
    const PixelRect last = cell_rect(geometry, 81);
    // For 300, 300, 1 the last cell ends at 260 + 31 = 291, leaving 3 of the 294 pixels.
    EXPECT_EQ(c.grid_width - (last.x + last.width), 2 * c.line + 1);
    EXPECT_EQ(c.grid_height - (last.y + last.height), 2 * c.line + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, LayoutTable,
    ::testing::Values(
        LayoutCase{300, 300, 1, 31, 1, 31, 31, 294, 294, {2, 34, 66, 99, 131, 163, 196, 228, 260}},
        LayoutCase{300, 300, 2, 29, 2, 30, 30, 299, 299, {4, 36, 68, 102, 134, 166, 200, 232, 264}},
        // A wide host: the font follows the shorter side, cells stretch.
        LayoutCase{
            800, 600, 1, 64, 2, 85, 63, 794, 596, {4, 91, 178, 267, 354, 441, 530, 617, 704}},
        LayoutCase{1000,
                   1000,
                   3,
                   105,
                   5,
                   103,
                   103,
                   998,
                   998,
                   {10, 118, 226, 339, 447, 555, 668, 776, 884}},
        // Below 1 the setting counts as 1.
        LayoutCase{
            300, 300, 0, 31, 1, 31, 31, 294, 294, {2, 34, 66, 99, 131, 163, 196, 228, 260}}));

TEST(LayoutBoard, TinyHostsGiveEmptyCellsAndNoFonts) {
    for (const int size : {0, 5, 16, 20}) {
        BoardGeometry geometry;
        ASSERT_TRUE(LayoutBoard(geometry, size, size, 1)) << size;
        EXPECT_EQ(geometry.font_size, 0);
        EXPECT_EQ(geometry.line_thickness, 1);
        EXPECT_EQ(geometry.cell_width, 0);
        EXPECT_EQ(geometry.grid.width, 15);
        EXPECT_EQ(font_heights(geometry.font_size), (FontHeights{0, 0, 0}));
    }
}

TEST(LayoutBoard, AHostOfTheGridsOwnSizeOnlyRebuildsFonts) {
    BoardGeometry geometry;
    ASSERT_TRUE(LayoutBoard(geometry, 300, 300, 1));
    // The main window then sizes the host to the grid rectangle, 294 x 294.
    const BoardGeometry laid_out = geometry;
    // The same host size and setting leave the grid as it was and return false, keeping the font
    // size and cells.
    EXPECT_FALSE(LayoutBoard(geometry, 294, 294, 1));
    EXPECT_EQ(geometry.grid, laid_out.grid);
    EXPECT_EQ(geometry.font_size, 31);
    EXPECT_EQ(geometry.cell_width, 31);
    // Any other size is a new layout.
    EXPECT_TRUE(LayoutBoard(geometry, 294, 300, 1));
    // The shorter side is now 294, and 294 / 9 - 2 = 30.
    EXPECT_EQ(geometry.font_size, 30);
}

TEST(LayoutBoard, ANewThicknessOnTheSameHostKeepsTheFontSize) {
    BoardGeometry geometry;
    ASSERT_TRUE(LayoutBoard(geometry, 300, 300, 1));
    const int font_size = geometry.font_size;
    const PixelRect grid = geometry.grid;
    ASSERT_FALSE(LayoutBoard(geometry, grid.width, grid.height, 1));
    ASSERT_TRUE(LayoutBoard(geometry, grid.width, grid.height, 2));
    EXPECT_EQ(geometry.font_size, font_size);
    EXPECT_EQ(geometry.line_thickness, font_size / 36 + 2);
}

TEST(LayoutBoard, TheFirstLayoutIsAlwaysMade) {
    // A fresh geometry has an empty grid; a host of that size is still laid out.
    BoardGeometry geometry;
    EXPECT_TRUE(LayoutBoard(geometry, 0, 0, 1));
    EXPECT_TRUE(geometry.laid_out_once);
}

TEST(FontHeights, FollowTheCellFontSize) {
    // The cases fit a value height of 7/8 and a candidate height of 1/3 of the font size,
    // truncated: 31 gives 27 and 10.
    EXPECT_EQ(font_heights(31), (FontHeights{27, 31, 10}));
    EXPECT_EQ(font_heights(64), (FontHeights{56, 64, 21}));
    EXPECT_EQ(font_heights(2), (FontHeights{1, 2, 0}));
    EXPECT_EQ(value_top_offset(31), 1);
    EXPECT_EQ(value_top_offset(64), 2);
    EXPECT_EQ(value_top_offset(23), 0);
}

TEST(CandidateRect, ArrangesTheNineDigitsThreeByThree) {
    BoardGeometry geometry;
    LayoutBoard(geometry, 300, 300, 1);  // 31 x 31 cells, s = 10
    // Candidate rectangles are relative to the cell: digits 1, 5 and 9 lie on the diagonal of a
    // 31-pixel cell.
    EXPECT_EQ(candidate_rect(geometry, 1), (PixelRect{1, 1, 10, 10}));
    EXPECT_EQ(candidate_rect(geometry, 5), (PixelRect{10, 10, 10, 10}));
    EXPECT_EQ(candidate_rect(geometry, 9), (PixelRect{19, 19, 10, 10}));
    LayoutBoard(geometry, 800, 600, 1);  // 85 x 63 cells, s = 21, a = 11
    EXPECT_EQ(candidate_rect(geometry, 3), (PixelRect{63, 1, 21, 21}));
    EXPECT_EQ(candidate_rect(geometry, 4), (PixelRect{1, 21, 21, 21}));
    EXPECT_EQ(candidate_rect(geometry, 8), (PixelRect{32, 41, 21, 21}));
    EXPECT_EQ(candidate_rect(geometry, 0), PixelRect{});
}

TEST(CaretRect, IsACentredBarOfTheLineThickness) {
    BoardGeometry geometry;
    LayoutBoard(geometry, 300, 300, 1);
    // The bar is one line wide, starts at (cell_width - line) / 2 = 15 and spans the cell height
    // less one pixel at each end.
    EXPECT_EQ(caret_rect(geometry), (PixelRect{15, 1, 1, 29}));
    LayoutBoard(geometry, 800, 600, 1);
    EXPECT_EQ(caret_rect(geometry), (PixelRect{41, 1, 2, 61}));
}

TEST(CellAt, FindsTheCellUnderAPointAndNothingInTheGaps) {
    BoardGeometry geometry;
    LayoutBoard(geometry, 300, 300, 1);
    EXPECT_EQ(cell_at(geometry, 2, 2), 1);
    EXPECT_EQ(cell_at(geometry, 32, 2), 1);
    // Cell 1 covers x 2 to 32; x 33 is the one-pixel line before cell 2 at 34.
    EXPECT_EQ(cell_at(geometry, 33, 2), 0);   // the gap inside a box
    EXPECT_EQ(cell_at(geometry, 97, 40), 0);  // the wider gap between boxes
    // x 97 and 98 are the two-line gap before column 4 at 99, and y 40 lies in row 2, so the cell
    // is 9 + 4 = 13.
    EXPECT_EQ(cell_at(geometry, 99, 40), 13);
    EXPECT_EQ(cell_at(geometry, 290, 290), 81);
    EXPECT_EQ(cell_at(geometry, 292, 290), 0);
    EXPECT_EQ(cell_at(geometry, -1, 10), 0);
    for (int k = 1; k <= 81; ++k) {
        const PixelRect r = cell_rect(geometry, k);
        EXPECT_EQ(cell_at(geometry, r.x + r.width / 2, r.y + r.height / 2), k);
    }
}

TEST(CellRect, RejectsCellsOutsideTheBoard) {
    BoardGeometry geometry;
    LayoutBoard(geometry, 300, 300, 1);
    EXPECT_EQ(cell_rect(geometry, 0), PixelRect{});
    EXPECT_EQ(cell_rect(geometry, 82), PixelRect{});
}

}  // namespace
}  // namespace board_view
