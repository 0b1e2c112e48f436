/*
 * Checks the print queue helpers: queue_label turns a caption into a short label, PrintQueueAdd
 * keeps a bounded number of entries, and each stored entry is its own copy. Label and capacity
 * cases are tables, each fed to one parameterised test. The capacity test adds entries labelled 1,
 * 2, 3 and so on, then reads back the count and the first and last surviving labels.
 */
#include "dialogs/print_queue.h"

#include <gtest/gtest.h>

#include "tests/dialogs/report_fixtures.h"

namespace dialogs {
namespace {

struct LabelCase {
    std::string caption;
    std::string label;
};

class QueueLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(QueueLabel, TextInTheLastBracketsOrTheWholeCaption) {
    EXPECT_EQ(queue_label(GetParam().caption), GetParam().label);
}

// The cases expect the text after the last '[' up to ']' or the end, with trailing but not leading
// spaces dropped. With no '[' the whole caption is kept untouched, and any label is at most 100
// characters.
INSTANTIATE_TEST_SUITE_P(Captions, QueueLabel,
                         ::testing::Values(LabelCase{"ReDiZi - Quorbel  [ Middle ]", " Middle"},
                                           LabelCase{"A [first] B [second  ] C", "second"},
                                           LabelCase{"Open [bracket only   ", "bracket only"},
                                           LabelCase{"No brackets at all  ",
                                                     "No brackets at all  "},
                                           LabelCase{"[]", ""}, LabelCase{"", ""},
                                           LabelCase{std::string(130, 'x'), std::string(100, 'x')},
                                           LabelCase{std::string("[") + std::string(120, 'y') + "]",
                                                     std::string(100, 'y')}));

struct CapacityCase {
    int max_print_pages;
    int added;
    int kept;
};

class QueueCapacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(QueueCapacity, KeepsTheNewestSixPerPageAndDropsTheOldest) {
    const CapacityCase& param = GetParam();
    PrintQueue queue;
    const auto blocks = testing::sample_puzzle();
    int count = 0;
    for (int i = 1; i <= param.added; ++i)
        count = queue.PrintQueueAdd(blocks.val, blocks.puzzle.ORG, std::to_string(i),
                                    param.max_print_pages);
    EXPECT_EQ(count, param.kept);
    EXPECT_EQ(queue.PrintQueueCount(), param.kept);
    // The oldest entries are dropped first: one page with 8 added keeps labels 3 to 8.
    EXPECT_EQ(queue.entries().front().label, std::to_string(param.added - param.kept + 1));
    EXPECT_EQ(queue.entries().back().label, std::to_string(param.added));
}

// Six entries fit per page for 1 to 100 pages. The values 0, 101 and -4 all behave as one page, so
// 101 pages with 9 added keeps 6, not 9.
INSTANTIATE_TEST_SUITE_P(MaxPrintPages, QueueCapacity,
                         ::testing::Values(CapacityCase{1, 8, 6}, CapacityCase{3, 13, 13},
                                           CapacityCase{3, 19, 18}, CapacityCase{100, 601, 600},
                                           CapacityCase{0, 7, 6}, CapacityCase{101, 9, 6},
                                           CapacityCase{-4, 6, 6}));

TEST(PrintQueue, EntriesAreCopiesAndClearEmptiesTheQueue) {
    PrintQueue queue;
    auto blocks = testing::sample_puzzle();
    queue.PrintQueueAdd(blocks.val, blocks.puzzle.ORG, std::string(150, 'L'), 1);
    // Changing the source blocks after the add must not reach the stored entry, so the checks
    // below still see cell 3 empty and cell 1 of the second grid holding 5.
    blocks.val.V[3] = 9;
    blocks.puzzle.ORG[1] = 0;
    const QueueEntry& entry = queue.entries().front();
    EXPECT_EQ(entry.values.V[3], 0);
    EXPECT_EQ(entry.second[1], 5);
    EXPECT_EQ(entry.label.size(), kLabelLength);
    EXPECT_EQ(queue.PrintQueueClear(), 0);
    EXPECT_EQ(queue.PrintQueueCount(), 0);
}

}  // namespace
}  // namespace dialogs
