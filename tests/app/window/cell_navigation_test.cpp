#include "app/window/cell_navigation.h"

#include <gtest/gtest.h>

#include "board/key_input.h"

namespace app::window {
namespace {

using namespace board::key;

TEST(CellNavigation, MovesAndWrapsAroundTheBoard) {
    struct Case {
        int from, key, to;
    };
    const Case cases[] = {
        {1, kLeft, 81},  {81, kRight, 1}, {10, kLeft, 9},   {9, kRight, 10},  {5, kUp, 77},
        {77, kDown, 5},  {41, kUp, 32},   {41, kDown, 50},  {41, kPageUp, 5}, {41, kPageDown, 77},
        {41, kHome, 37}, {41, kEnd, 45},  {41, k0 + 1, 41},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell_after_key(c.from, c.key), c.to) << c.from << " " << c.key;
}

TEST(CellNavigation, NoCurrentCellStartsAtTheFirst) {
    EXPECT_EQ(cell_after_key(0, kRight), 1);
    EXPECT_EQ(cell_after_key(82, kLeft), 1);
}

}  // namespace
}  // namespace app::window
