/*
 * Checks the columns and rows preview_arrangement gives for a page count, both in a table of cases
 * and for every count from 1 to 1200.
 */
#include "runtime/preview_arrangement.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

struct ArrangementCase {
    int pages;
    PreviewArrangement arrangement;
};

// The cases take the root of three times the pages, rounded and never more than the pages, as
// columns, and enough rows to hold every page: for 200 pages the root of 600 is about 24.5, giving
// 24 columns and 9 rows, since 8 rows hold only 192.
class PreviewArrangementByPages : public ::testing::TestWithParam<ArrangementCase> {};

TEST_P(PreviewArrangementByPages, ColumnsFromTheRootOfThreeTimesThePages) {
    EXPECT_EQ(preview_arrangement(GetParam().pages), GetParam().arrangement);
}

INSTANTIATE_TEST_SUITE_P(Pages, PreviewArrangementByPages,
                         ::testing::Values(ArrangementCase{1, {1, 1}}, ArrangementCase{2, {2, 1}},
                                           ArrangementCase{3, {3, 1}}, ArrangementCase{4, {3, 2}},
                                           ArrangementCase{6, {4, 2}}, ArrangementCase{11, {6, 2}},
                                           ArrangementCase{12, {6, 2}},
                                           ArrangementCase{200, {24, 9}},
                                           ArrangementCase{0, {1, 1}},
                                           ArrangementCase{-3, {1, 1}}));

TEST(PreviewArrangement, EveryPageHasAPlace) {
    for (int pages = 1; pages <= 1200; ++pages) {
        const PreviewArrangement arrangement = preview_arrangement(pages);
        // Columns times rows must hold every page, and there is always at least one row.
        EXPECT_GE(arrangement.columns * arrangement.rows, pages) << pages;
        EXPECT_GE(arrangement.rows, 1);
    }
}

}  // namespace
}  // namespace runtime
