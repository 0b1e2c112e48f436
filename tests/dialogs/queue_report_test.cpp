/*
 * Checks the report printed from the print queue. It lays out six small grids per page in three
 * rows of two, puts a footer with the date on each page, optionally adds a solution page, and
 * places labels under the grids. filled_queue adds numbered copies of the sample puzzle to a queue
 * with a given page limit. footer_of picks a page's footer by its width, and texts_at and
 * symbols_in read the rest.
 */
#include "dialogs/queue_report.h"

#include <gtest/gtest.h>

#include "tests/dialogs/report_fixtures.h"

namespace dialogs {
namespace {

using testing::symbols_in;
using testing::texts_at;

constexpr const char* kDate = "13.12.2026 - 16:05";
const ReportHeading kHeading{"ReDiZi - Quorbel", "http://www.example.org/redizi", kDate};

// Each add copies the sample puzzle under the label 'Puzzle n'; with a small page limit the oldest
// entries are dropped, since the queue keeps six per page.
PrintQueue filled_queue(int added, int max_print_pages) {
    PrintQueue queue;
    auto blocks = testing::sample_puzzle();
    for (int i = 1; i <= added; ++i)
        queue.PrintQueueAdd(blocks.val, blocks.puzzle.ORG, "Puzzle " + std::to_string(i),
                            max_print_pages);
    return queue;
}

// The footer: the one 130 x 6 box of a page.
runtime::ReportText footer_of(const runtime::ReportPage& page) {
    for (const runtime::ReportText& text : page.texts)
        if (text.width == 130) return text;
    // Returning an empty text lets the test go on and report its other mismatches instead of
    // stopping.
    ADD_FAILURE() << "no footer";
    return {};
}

struct QueueCase {
    int max_print_pages;
    int added;
    bool with_solutions;
    std::vector<std::string> footers;  // per printed page
    std::vector<double> footer_tops;   // per printed page
    std::vector<int> grids;            // per printed page
};

class QueueReportPages : public ::testing::TestWithParam<QueueCase> {};

TEST_P(QueueReportPages, SixGridsAPageWithNumberedFootersUnderTheLastRow) {
    const QueueCase& param = GetParam();
    const PrintQueue queue = filled_queue(param.added, param.max_print_pages);
    const PrintSymbols symbols = print_symbols({}, {}, "Arial");
    const runtime::Report report =
        queue_report(queue.entries(), symbols, param.with_solutions, kHeading);
    ASSERT_EQ(report.pages.size(), param.footers.size());
    EXPECT_EQ(report.pages_across, 0);
    EXPECT_EQ(report.band_width, 152);
    EXPECT_EQ(report.band_height, 246);
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
        const runtime::ReportPage& page = report.pages[i];
        const runtime::ReportText footer = footer_of(page);
        EXPECT_EQ(footer.text, param.footers[i]) << "page " << i + 1;
        EXPECT_EQ(footer.x, 2);
        EXPECT_EQ(footer.y, param.footer_tops[i]) << "page " << i + 1;
        EXPECT_EQ(footer.height, 6);
        EXPECT_EQ(footer.points, 8);
        EXPECT_EQ(page.lines.size(), 20u * param.grids[i]) << "page " << i + 1;
    }
}

// A std::string, so '< 1 >   ' + kDateLine concatenates; adding a literal to kDate would add two
// pointers.
const std::string kDateLine = kDate;

// The footer sits under the last used row of grids at 80 units per row, so 6 grids give 240, 3
// give 160 and 1 gives 80. In these cases '< n >' appears only where the puzzles fill more than
// one page. Each puzzle page is followed by a solution page with the same number and layout.
INSTANTIATE_TEST_SUITE_P(
    Queues, QueueReportPages,
    ::testing::Values(
        QueueCase{1, 8, false, {kDateLine}, {240}, {6}},
        QueueCase{1, 3, false, {kDateLine}, {160}, {3}},
        QueueCase{1, 1, true, {kDateLine, kDateLine}, {80, 80}, {1, 1}},
        QueueCase{3,
                  13,
                  false,
                  {"< 1 >   " + kDateLine, "< 2 >   " + kDateLine, "< 3 >   " + kDateLine},
                  {240, 240, 80},
                  {6, 6, 1}},
        QueueCase{3,
                  13,
                  true,
                  {"< 1 >   " + kDateLine, "< 1 >   " + kDateLine, "< 2 >   " + kDateLine,
                   "< 2 >   " + kDateLine, "< 3 >   " + kDateLine, "< 3 >   " + kDateLine},
                  {240, 240, 240, 240, 80, 80},
                  {6, 6, 6, 6, 1, 1}},
        QueueCase{
            2, 7, false, {"< 1 >   " + kDateLine, "< 2 >   " + kDateLine}, {240, 80}, {6, 1}}));

// An empty queue gives no pages even when solutions are asked for.
TEST(QueueReport, EmptyQueueHasNoPages) {
    EXPECT_TRUE(queue_report({}, print_symbols({}, {}, "Arial"), true, kHeading).pages.empty());
}

TEST(QueueReport, GridsInThreeRowsOfTwoWithTheirLabels) {
    const PrintQueue queue = filled_queue(6, 1);
    const runtime::ReportPage page =
        queue_report(queue.entries(), print_symbols({}, {}, "Arial"), false, kHeading).pages[0];
    for (int i = 0; i < 6; ++i) {
        // Grid i sits in column i % 2 and row i / 2 of 80-unit slots. Its cells are 8 units, so
        // cell 81 starts at +65, and the label sits at +72 under the 72-unit grid.
        const double x = 80.0 * (i % 2);
        const double y = 80.0 * (i / 2);
        const auto label = texts_at(page, x + 1, y + 72);
        ASSERT_EQ(label.size(), 1u) << i;
        EXPECT_EQ(label[0].text, "Puzzle " + std::to_string(i + 1));
        EXPECT_EQ(label[0].width, 60);
        EXPECT_EQ(label[0].height, 6);
        EXPECT_EQ(label[0].points, 14);
        EXPECT_EQ(label[0].face, "MS Sans Serif");
        // Cell 1 holds a 5; cell 81 a 9.
        const auto first = texts_at(page, x + 1, y + 1);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].text, "5");
        EXPECT_EQ(first[0].points, 14);
        EXPECT_EQ(first[0].width, 6);
        const auto last = texts_at(page, x + 65, y + 65);
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(last[0].text, "9");
    }
    for (const runtime::ReportLine& line : page.lines) {
        const double at = line.y1 == line.y2 ? line.y1 : line.x1;
        EXPECT_EQ(line.width, static_cast<int>(at) % 80 % 24 == 0 ? 1 : 0);
        EXPECT_EQ(std::max(line.x2 - line.x1, line.y2 - line.y1), 72);
    }
}

TEST(QueueReport, SolutionPagesShowEachEntrysSecondGridWhole) {
    PrintQueue queue;
    auto blocks = testing::sample_puzzle();
    queue.PrintQueueAdd(blocks.val, blocks.puzzle.ORG, "First", 1);
    // The puzzle page prints each entry's values, the givens; the solution page prints the second
    // grid, where the zero at cell 81 leaves no text.
    blocks.puzzle.ORG[81] = 0;  // a second grid with a hole prints the hole
    queue.PrintQueueAdd(blocks.val, blocks.puzzle.ORG, "Second", 1);
    const runtime::Report report =
        queue_report(queue.entries(), print_symbols({}, {}, "Arial"), true, kHeading);
    ASSERT_EQ(report.pages.size(), 2u);
    const std::string givens = [] {
        std::string digits;
        for (const char c : testing::kPuzzle)
            if (c != '.') digits += c;
        return digits;
    }();
    EXPECT_EQ(symbols_in(report.pages[0], 6), givens + givens);
    const std::string solution(testing::kSolution);
    EXPECT_EQ(symbols_in(report.pages[1], 6), solution + solution.substr(0, 80));
    // The second entry's label sits under the right-hand grid, which starts at x 80.
    EXPECT_EQ(texts_at(report.pages[1], 81, 72).at(0).text, "Second");
}

TEST(QueueReport, LetterModePrintsTheBoardsLetters) {
    const PrintQueue queue = filled_queue(1, 1);
    // The queued entries hold digits; letters come from the board handed to print_symbols, here a
    // blank one with only KEYSEQUENCE set.
    board::VAL val{};
    board::PUZZLE puzzle{};
    const std::string letters = "WORDPLAYS";
    std::copy(letters.begin(), letters.end(), val.KEYSEQUENCE.begin());
    puzzle.MODUS = board::kLetterMode;
    const runtime::Report report =
        queue_report(queue.entries(), print_symbols(val, puzzle, "Arial"), true, kHeading);
    EXPECT_EQ(symbols_in(report.pages[0], 6).substr(0, 7), "PRALWSP");
    EXPECT_EQ(symbols_in(report.pages[1], 6).substr(0, 9), "PRDLAYSWO");
}

}  // namespace
}  // namespace dialogs
