/*
 * Checks the grid helpers shared by the reports. grid_line_widths maps a thickness to box and cell
 * line widths, and add_grid_lines places ten lines each way with every third one wider.
 * print_symbols chooses digits or the board's letters for values 1 to 9.
 */
#include "dialogs/report_grid.h"

#include <gtest/gtest.h>

#include <set>

namespace dialogs {
namespace {

struct WidthCase {
    int line_thickness;
    GridLineWidths widths;
};

class GridLineWidthsByThickness : public ::testing::TestWithParam<WidthCase> {};

TEST_P(GridLineWidthsByThickness, BoxLinesWidenEveryTwoStepsAndCellLinesStayOneNarrower) {
    EXPECT_EQ(grid_line_widths(GetParam().line_thickness), GetParam().widths);
}

// Thickness 0 to 2 gives box 1 and cell 0, 3 and 4 give 2 and 1, and 5 or more gives 3 and 2, so
// 40 gives {3, 2}.
INSTANTIATE_TEST_SUITE_P(LineThickness, GridLineWidthsByThickness,
                         ::testing::Values(WidthCase{0, {1, 0}}, WidthCase{1, {1, 0}},
                                           WidthCase{2, {1, 0}}, WidthCase{3, {2, 1}},
                                           WidthCase{4, {2, 1}}, WidthCase{5, {3, 2}},
                                           WidthCase{6, {3, 2}}, WidthCase{40, {3, 2}}));

TEST(GridLines, TenLinesEachWayWithEveryThirdABoxLine) {
    runtime::ReportPage page;
    add_grid_lines(page, 30, 5, 8, {2, 1});
    ASSERT_EQ(page.lines.size(), 20u);
    std::set<double> box_rows, cell_rows, columns;
    for (const runtime::ReportLine& line : page.lines) {
        if (line.y1 == line.y2) {
            EXPECT_EQ(line.x1, 30);
            EXPECT_EQ(line.x2, 102);
            (line.width == 2 ? box_rows : cell_rows).insert(line.y1);
            EXPECT_EQ(line.width, (static_cast<int>(line.y1 - 5) / 8) % 3 == 0 ? 2 : 1);
        } else {
            EXPECT_EQ(line.y1, 5);
            EXPECT_EQ(line.y2, 77);
            EXPECT_EQ(line.x1, line.x2);
            EXPECT_EQ(line.width, (static_cast<int>(line.x1 - 30) / 8) % 3 == 0 ? 2 : 1);
            columns.insert(line.x1);
        }
    }
    EXPECT_EQ(box_rows, (std::set<double>{5, 29, 53, 77}));
    EXPECT_EQ(cell_rows, (std::set<double>{13, 21, 37, 45, 61, 69}));
    EXPECT_EQ(columns.size(), 10u);
}

TEST(PrintSymbols, DigitsOrTheBoardsLettersWithMissingLettersAsAToI) {
    board::VAL val{};
    board::PUZZLE puzzle{};
    // The byte \x01 and the space count as missing letters, so values 6 and 7 fall back to F and
    // G, their places in A to I.
    const std::string letters = "WORDK\x01 XY";
    std::copy(letters.begin(), letters.end(), val.KEYSEQUENCE.begin());
    EXPECT_EQ(print_symbols(val, puzzle, "Arial").of(7), "7");
    puzzle.MODUS = board::kLetterMode;
    const PrintSymbols symbols = print_symbols(val, puzzle, "Arial");
    std::string all;
    for (int value = 1; value <= 9; ++value) all += symbols.of(value);
    EXPECT_EQ(all, "WORDKFGXY");
    EXPECT_EQ(symbols.of(0), "");
    EXPECT_EQ(symbols.of(10), "");
    EXPECT_EQ(symbols.face, "Arial");
}

}  // namespace
}  // namespace dialogs
