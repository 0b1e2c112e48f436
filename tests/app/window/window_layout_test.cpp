/*
 * Checks shown_hideable_colours for a button group's height: 8 colours from 261 up, one fewer for
 * each ten units below that, and 0 from 190 down.
 */
#include "app/window/window_layout.h"

#include <gtest/gtest.h>

namespace app::window {
namespace {

// For example, 235 falls in 231 to 240 and shows 5.
TEST(MarkerButtonRule, ShowsOneColourLessForEveryTenUnitsBelow261) {
    struct Case {
        int group_height;
        int shown;
    };
    const Case cases[] = {
        {400, 8}, {261, 8}, {260, 7}, {251, 7}, {250, 6}, {241, 6}, {240, 5},
        {231, 5}, {230, 4}, {221, 4}, {220, 3}, {211, 3}, {210, 2}, {201, 2},
        {200, 1}, {191, 1}, {190, 0}, {100, 0}, {0, 0},   {-5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown_hideable_colours(c.group_height), c.shown) << c.group_height;
}

// Steps of one through 0 to 400 check that the count never drops as the height grows.
TEST(MarkerButtonRule, NeverShrinksAsTheGroupGrows) {
    for (int h = 0; h < 400; ++h)
        EXPECT_LE(shown_hideable_colours(h), shown_hideable_colours(h + 1)) << h;
}

}  // namespace
}  // namespace app::window
