/*
 * Checks the report for printing one puzzle: page count, grid lines and their widths, value
 * weights and colours, candidates, caption and date, the solution page, and letter mode. report_of
 * wraps the sample blocks, print_symbols and a fixed heading into a PuzzlePrint for puzzle_report.
 * Tests find texts by their top-left corner with texts_at and join all texts of one box size with
 * symbols_in.
 */
#include "dialogs/puzzle_report.h"

#include <gtest/gtest.h>

#include "tests/dialogs/report_fixtures.h"

namespace dialogs {
namespace {

using testing::sample_puzzle;
using testing::symbols_in;
using testing::texts_at;

// The first heading field becomes both header and title, the second the address, and the third the
// date printed under the grid.
const ReportHeading kHeading{"ReDiZi - Quorbel", "http://www.example.org/redizi",
                             "13.12.2026 - 16:05"};

runtime::Report report_of(const testing::PuzzleBlocks& blocks, bool mark_givens, bool with_solution,
                          int line_thickness = 1) {
    const PuzzlePrint print{
        blocks.val,  blocks.puzzle,  print_symbols(blocks.val, blocks.puzzle, "Arial"),
        mark_givens, line_thickness, with_solution};
    return puzzle_report(print, kHeading);
}

TEST(PuzzleReport, OnePageAcrossOrTwoWithTheSolution) {
    const auto blocks = sample_puzzle();
    const runtime::Report alone = report_of(blocks, false, false);
    EXPECT_EQ(alone.pages.size(), 1u);
    EXPECT_EQ(alone.pages_across, 1);
    const runtime::Report both = report_of(blocks, false, true);
    EXPECT_EQ(both.pages.size(), 2u);
    EXPECT_EQ(both.pages_across, 2);
    EXPECT_EQ(both.header, "ReDiZi - Quorbel");
    EXPECT_EQ(both.title, "ReDiZi - Quorbel");
    EXPECT_EQ(both.address, "http://www.example.org/redizi");
}

TEST(PuzzleReport, LargeGridWithLineWidthsFromTheThickness) {
    const auto blocks = sample_puzzle();
    const runtime::ReportPage page = report_of(blocks, false, false, 5).pages[0];
    ASSERT_EQ(page.lines.size(), 20u);
    for (const runtime::ReportLine& line : page.lines) {
        const double at = line.y1 == line.y2 ? line.y1 : line.x1;
        EXPECT_EQ(std::max(line.x2 - line.x1, line.y2 - line.y1), 126);
        EXPECT_EQ(line.width, static_cast<int>(at) % 42 == 0 ? 3 : 2) << at;
    }
}

struct ValueCase {
    const char* name;
    bool mark_givens;
    int cell;  // 1-81
    bool conflict;
    int weight;
    std::int32_t colour;
};

class PuzzleReportValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(PuzzleReportValues, WeightAndColourFollowMarkOrig) {
    const ValueCase& param = GetParam();
    auto blocks = sample_puzzle();
    // Cells 3 and 79 are empty in the sample, so a value is typed there; cells 1 and 2 are givens.
    if (blocks.val.V[param.cell] == 0) {
        blocks.val.V[param.cell] = 4;  // a value the player typed
    }
    if (param.conflict) blocks.puzzle.FLAGS[param.cell] |= board::kConflict;
    const runtime::ReportPage page = report_of(blocks, param.mark_givens, false).pages[0];
    // Cell 3 is row 0, column 2, so its value box starts at (29, 1): 14 units per cell plus a
    // 1-unit inset.
    const int row = (param.cell - 1) / 9;
    const int column = (param.cell - 1) % 9;
    const auto found = texts_at(page, 14.0 * column + 1, 14.0 * row + 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].width, 12);
    EXPECT_EQ(found[0].height, 12);
    EXPECT_EQ(found[0].points, 28);
    EXPECT_EQ(found[0].face, "Arial");
    EXPECT_EQ(found[0].align, runtime::TextAlign::Centre);
    EXPECT_EQ(found[0].weight, param.weight);
    EXPECT_EQ(found[0].colour, param.colour);
}

// With givens marked, givens print at weight 900 and typed values at 100, and conflicts in
// 0x0000FF. Without marking, every value is 400 and conflicts keep colour 0.
INSTANTIATE_TEST_SUITE_P(
    Cells, PuzzleReportValues,
    ::testing::Values(ValueCase{"given marked", true, 1, false, 900, 0},
                      ValueCase{"played marked", true, 3, false, 100, 0},
                      ValueCase{"played conflict marked", true, 79, true, 100, 0x0000FF},
                      ValueCase{"given conflict marked", true, 2, true, 900, 0x0000FF},
                      ValueCase{"given unmarked", false, 1, false, 400, 0},
                      ValueCase{"conflict unmarked", false, 3, true, 400, 0}),
    [](const auto& value_case) {
        // Parameter names may only hold letters, digits and underscores, so the spaces in the case
        // names are replaced.
        std::string name = value_case.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(PuzzleReport, CandidatesShownInBothMasksOnlyInEmptyCellsWhileShown) {
    auto blocks = sample_puzzle();
    // Cell 3 (row 0, column 2) is empty: candidates 1, 5 and 9 shown and
    // computed, 2 computed but hidden, 7 shown but not possible.
    blocks.puzzle.ORGTIP[3] = 0b100010011;
    // Bit n-1 stands for candidate n: ORGTIP holds 1, 2, 5, 9 and CURTIP holds 1, 5, 7, 9, so only
    // 1, 5 and 9 are in both.
    blocks.puzzle.CURTIP[3] = 0b101010001;
    // Cell 1 holds a given, so its full masks must print nothing.
    blocks.puzzle.ORGTIP[1] = blocks.puzzle.CURTIP[1] = 0x1FF;  // a filled cell
    blocks.puzzle.SHOWTIP = 1;
    const runtime::ReportPage page = report_of(blocks, false, false).pages[0];
    struct Expected {
        double x, y;
        const char* text;
    };
    // Candidate n sits at (28 + 4 × ((n-1) % 3), 2 + 4 × ((n-1) / 3)), so 9 lands at (36, 10).
    for (const Expected& expected :
         {Expected{28, 2, "1"}, Expected{32, 6, "5"}, Expected{36, 10, "9"}}) {
        const auto found = texts_at(page, expected.x, expected.y);
        ASSERT_EQ(found.size(), 1u) << expected.text;
        EXPECT_EQ(found[0].text, expected.text);
        EXPECT_EQ(found[0].width, 6);
        EXPECT_EQ(found[0].points, 5);
        EXPECT_EQ(found[0].align, runtime::TextAlign::Centre);
    }
    // On this page the only size-6 boxes are candidates, so this collects every candidate printed.
    EXPECT_EQ(symbols_in(page, 6), "159");

    blocks.puzzle.SHOWTIP = 0;
    EXPECT_EQ(symbols_in(report_of(blocks, false, false).pages[0], 6), "");
}

TEST(PuzzleReport, CaptionAndDateUnderTheGrid) {
    const auto blocks = sample_puzzle("Evening puzzle   ");
    const runtime::Report report = report_of(blocks, false, true);
    const auto caption = texts_at(report.pages[0], 1, 130);
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_EQ(caption[0].text, "Evening puzzle");
    EXPECT_EQ(caption[0].face, "MS Sans Serif");
    EXPECT_EQ(caption[0].points, 18);
    EXPECT_EQ(caption[0].width, 120);
    EXPECT_EQ(caption[0].height, 12);
    const auto date = texts_at(report.pages[0], 1, 138);
    ASSERT_EQ(date.size(), 1u);
    EXPECT_EQ(date[0].text, "13.12.2026 - 16:05");
    EXPECT_EQ(date[0].points, 10);
    EXPECT_EQ(date[0].height, 10);

    // On the solution page the caption and date sit under the smaller grid, which starts at x 30.
    const auto small_caption = texts_at(report.pages[1], 31, 76);
    ASSERT_EQ(small_caption.size(), 1u);
    EXPECT_EQ(small_caption[0].text, "Evening puzzle");
    EXPECT_EQ(small_caption[0].points, 14);
    const auto small_date = texts_at(report.pages[1], 31, 82);
    ASSERT_EQ(small_date.size(), 1u);
    EXPECT_EQ(small_date[0].points, 10);
}

TEST(PuzzleReport, SolutionPageShowsTheWholeOrgGridInAHairlineGrid) {
    const auto blocks = sample_puzzle();
    const runtime::ReportPage page = report_of(blocks, false, true, 5).pages[1];
    // Every cell of ORG is printed, givens included, so the 81 symbols equal kSolution.
    EXPECT_EQ(symbols_in(page, 6), testing::kSolution);
    const auto last = texts_at(page, 8 * 8 + 31, 8 * 8 + 1);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].points, 14);
    ASSERT_EQ(page.lines.size(), 20u);
    for (const runtime::ReportLine& line : page.lines) {
        // Vertical lines are measured from the grid's left edge at 30. With 8-unit cells, box
        // lines every 24 units are 1 wide and the rest 0 whatever the thickness.
        const double at = line.y1 == line.y2 ? line.y1 : line.x1 - 30;
        EXPECT_EQ(line.width, static_cast<int>(at) % 24 == 0 ? 1 : 0);
        EXPECT_GE(std::min(line.x1, line.x2), 30);
        EXPECT_LE(std::max(line.x1, line.x2), 102);
    }
}

TEST(PuzzleReport, LetterModePrintsLettersInTheGridTheCandidatesAndTheSolution) {
    auto blocks = sample_puzzle();
    const std::string letters = "WORDPLAYS";
    std::copy(letters.begin(), letters.end(), blocks.val.KEYSEQUENCE.begin());
    blocks.puzzle.MODUS = board::kLetterMode;
    blocks.puzzle.SHOWTIP = 1;
    blocks.puzzle.ORGTIP[3] = blocks.puzzle.CURTIP[3] = 0b100000001;
    const runtime::Report report = report_of(blocks, false, true);
    // KEYSEQUENCE gives the letter for values 1 to 9 in order, used for grid values, candidates
    // and the solution alike.
    EXPECT_EQ(symbols_in(report.pages[0], 12).substr(0, 7), "PRALWSP");  // 5 3 7, 6 1 9 5
    EXPECT_EQ(symbols_in(report.pages[0], 6), "WS");
    EXPECT_EQ(symbols_in(report.pages[1], 6).substr(0, 9), "PRDLAYSWO");  // 534678912
}

}  // namespace
}  // namespace dialogs
