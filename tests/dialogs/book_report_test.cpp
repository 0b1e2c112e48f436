/*
 * Builds puzzle books with book_report from copies of one sample puzzle, each told apart by
 * changing cell 1. The pages are inspected through their text and line records: grids are counted
 * from lines, footers are found by their width, labels by alignment and width, and cell texts by
 * computed positions. Together the tests pin down the page split, the level ordering and the match
 * between each puzzle and its solution.
 */
#include "dialogs/book_report.h"

#include <gtest/gtest.h>

#include "tests/dialogs/report_fixtures.h"

namespace dialogs {
namespace {

// The date text given here reappears in every page footer after the page number.
const ReportHeading kHeading{"ReDiZi", "www.example.org/redizi", "13.12.2026 - 17:30"};

// Puzzle `index` of a batch: the sample with its first given changed to
// tell it apart, at `level`.
BookPuzzle book_puzzle(int index, int level) {
    auto blocks = testing::sample_puzzle();
    // Cell 1 is set to 1 + index % 9, giving 1 to 9 for indices 0 to 8 and wrapping to 1 at index
    // 9. It is written to both the values and the givens, so puzzle and solution show the same
    // digit.
    blocks.val.V[1] = static_cast<std::uint8_t>(1 + index % 9);
    blocks.puzzle.ORG[1] = blocks.val.V[1];
    return {blocks.val, blocks.puzzle.ORG, level,
            "Level " + std::to_string(level) + " #" + std::to_string(index)};
}

// Selection needs an exact width match. The tests use width 60 for puzzle labels and 30 for
// solution numbers.
std::vector<std::string> labels_of(const runtime::ReportPage& page, double width) {
    std::vector<std::string> labels;
    for (const runtime::ReportText& text : page.texts)
        if (text.align == runtime::TextAlign::Left && text.width == width)
            labels.push_back(text.text);
    return labels;
}

std::string footer_of(const runtime::ReportPage& page) {
    for (const runtime::ReportText& text : page.texts)
        if (text.width == kFooterWidth) return text.text;
    return {};
}

// Relies on each grid drawing 20 lines; integer division drops any extra lines.
int grids_on(const runtime::ReportPage& page) {
    return static_cast<int>(page.lines.size()) / 20;
}

// Thirteen puzzles fill puzzle pages of 6, 6 and 1 grids, then one solution page of 13. Every
// footer reads "< n >   13.12.2026 - 17:30".
TEST(BookReport, ThirteenPuzzlesFillSixSixOneThenOneSolutionPage) {
    std::vector<BookPuzzle> puzzles;
    for (int i = 0; i < 13; ++i) puzzles.push_back(book_puzzle(i, 1));
    const runtime::Report report = book_report(puzzles, print_symbols({}, {}, "Arial"), kHeading);
    ASSERT_EQ(report.pages.size(), 4u);
    const std::vector<int> grids{6, 6, 1, 13};
    for (std::size_t page = 0; page < report.pages.size(); ++page) {
        EXPECT_EQ(grids_on(report.pages[page]), grids[page]) << "page " << page + 1;
        EXPECT_EQ(footer_of(report.pages[page]),
                  "< " + std::to_string(page + 1) + " >   13.12.2026 - 17:30");
    }
    EXPECT_EQ(labels_of(report.pages[2], 60), std::vector<std::string>{"13. Level 1 #12"});
    std::vector<std::string> numbers;
    for (int n = 1; n <= 13; ++n) numbers.push_back(std::to_string(n) + ".");
    EXPECT_EQ(labels_of(report.pages[3], 30), numbers);
    EXPECT_EQ(report.title, "ReDiZi");
    EXPECT_EQ(report.address, "www.example.org/redizi");
}

// Sixteen puzzles take 6, 6 and 4 grids on three puzzle pages, then the solutions split 15 + 1.
TEST(BookReport, SolutionsFillFifteenAPage) {
    std::vector<BookPuzzle> puzzles(16, book_puzzle(0, 2));
    const runtime::Report report = book_report(puzzles, print_symbols({}, {}, "Arial"), kHeading);
    ASSERT_EQ(report.pages.size(), 3u + 2u);
    EXPECT_EQ(grids_on(report.pages[3]), 15);
    EXPECT_EQ(grids_on(report.pages[4]), 1);
    EXPECT_EQ(labels_of(report.pages[4], 30), std::vector<std::string>{"16."});
}

// Puzzles are sorted by level, and equal levels keep batch order: index 1 comes before index 3 at
// level 1.
TEST(BookReport, EasiestFirstAndSolutionNMatchesPuzzleN) {
    const std::vector<int> levels{4, 1, 3, 1, 2};
    std::vector<BookPuzzle> puzzles;
    for (std::size_t i = 0; i < levels.size(); ++i)
        puzzles.push_back(book_puzzle(static_cast<int>(i), levels[i]));
    const runtime::Report report = book_report(puzzles, print_symbols({}, {}, "Arial"), kHeading);
    ASSERT_EQ(report.pages.size(), 2u);
    EXPECT_EQ(labels_of(report.pages[0], 60),
              (std::vector<std::string>{"1. Level 1 #1", "2. Level 1 #3", "3. Level 2 #4",
                                        "4. Level 3 #2", "5. Level 4 #0"}));
    // Cell 1 of grid n, as a puzzle and as a solution: the batch index + 1.
    const std::vector<std::string> first_cells{"2", "4", "5", "3", "1"};
    // Puzzle grids sit two to a row, kQueueSpacing apart. Solution grids sit three to a row at the
    // small layout's steps, with each symbol inset by half of cell minus symbol_box. For n = 4,
    // the puzzle is at (0, 2·spacing) and the solution at (across_step, down_step).
    for (std::size_t n = 0; n < first_cells.size(); ++n) {
        const double x = kQueueSpacing * static_cast<double>(n % 2);
        const double y = kQueueSpacing * static_cast<double>(n / 2);
        const auto given = testing::texts_at(report.pages[0], x + 1, y + 1);
        ASSERT_EQ(given.size(), 1u) << n;
        EXPECT_EQ(given[0].text, first_cells[n]);
        const GridSheetLayout& small = kBookSolutionLayout;
        const double inset = (small.cell - small.symbol_box) / 2;
        const auto solved = testing::texts_at(
            report.pages[1], small.across_step * static_cast<double>(n % 3) + inset,
            small.down_step * static_cast<double>(n / 3) + inset);
        ASSERT_EQ(solved.size(), 1u) << n;
        EXPECT_EQ(solved[0].text, first_cells[n]);
    }
}

// An empty batch yields a report with no pages at all.
TEST(BookReport, NoPuzzlesNoPages) {
    EXPECT_TRUE(book_report({}, print_symbols({}, {}, "Arial"), kHeading).pages.empty());
}

}  // namespace
}  // namespace dialogs
