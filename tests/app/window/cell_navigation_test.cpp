/*
 * Tests for cell_after_key, which takes a cell numbered 1 to 81 row by row, a key code and the 81
 * cell values, and returns the cell the cursor goes to. Plain and paging keys wrap around the
 * board and ignore the values. Ctrl plus an arrow looks for the next empty cell and returns 0 when
 * there is none. A current cell outside 1 to 81 always leads to cell 1.
 */
#include "app/window/cell_navigation.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "board/key_input.h"

namespace app::window {
namespace {

using namespace board::key;

// 81 values from a text: "." or "0" empty, a digit filled.
std::array<unsigned char, 81> values_of(std::string_view text) {
    // Zero-initialised, so a text shorter than 81 characters leaves every remaining cell at 0,
    // which means empty.
    std::array<unsigned char, 81> values{};
    for (std::size_t i = 0; i < values.size() && i < text.size(); ++i)
        values[i] = text[i] == '.' ? 0 : static_cast<unsigned char>(text[i] - '0');
    return values;
}

// Cell 41 is row 5, column 5: (41-1)/9 = 4 and (41-1)%9 = 4. So Home gives 4*9+1 = 37, End gives
// 45, PageUp gives the column top 5, and PageDown gives 8*9+5 = 77. Left from 10 wraps to the end
// of the row above, and Up from 5 wraps to the bottom of its column.
TEST(CellNavigation, MovesAndWrapsAroundTheBoard) {
    struct Case {
        int from, key, to;
    };
    const Case cases[] = {
        {1, kLeft, 81},
        {81, kRight, 1},
        {10, kLeft, 9},
        {9, kRight, 10},
        {5, kUp, 77},
        {77, kDown, 5},
        {41, kUp, 32},
        {41, kDown, 50},
        {41, kPageUp, 5},
        {41, kPageDown, 77},
        {41, kHome, 37},
        {41, kEnd, 45},
        {41, k0 + 1, 41},
        {41, kCtrlKey + kPageUp, 1},
        {41, kCtrlKey + kHome, 1},
        {41, kCtrlKey + kPageDown, 81},
        {41, kCtrlKey + kEnd, 81},
        {41, kAltKey + kLeft, 41},
    };
    const auto empty = values_of("");
    for (const Case& c : cases)
        EXPECT_EQ(cell_after_key(c.from, c.key, empty), c.to) << c.from << " " << c.key;
}

// Ctrl+Right and Ctrl+Left scan the empty cells in row order, while Ctrl+Down and Ctrl+Up scan
// them in column order. Neither scan wraps, so stepping past the last empty cell in either
// direction gives 0.
TEST(CellNavigation, CtrlArrowGoesToTheNextEmptyCellOrNowhere) {
    // Empty cells: 3, 12 (row 2, column 3), 20 (row 3, column 2), 81.
    std::string text(81, '5');
    // The cells are numbered from 1, so k-1 is the string index.
    for (const int k : {3, 12, 20, 81}) text[static_cast<std::size_t>(k - 1)] = '.';
    const auto values = values_of(text);
    struct Case {
        int from, key, to;
    };
    const Case cases[] = {
        {1, kCtrlKey + kRight, 3},
        {3, kCtrlKey + kRight, 12},
        {12, kCtrlKey + kRight, 20},
        {81, kCtrlKey + kRight, 0},  // the last empty cell: nowhere to go
        {20, kCtrlKey + kLeft, 12},
        {3, kCtrlKey + kLeft, 0},
        // Column order: column 2 (cell 20) comes before column 3 (cells 3, 12).
        {1, kCtrlKey + kDown, 20},
        {20, kCtrlKey + kDown, 3},
        {3, kCtrlKey + kDown, 12},
        {12, kCtrlKey + kDown, 81},
        {81, kCtrlKey + kDown, 0},
        {12, kCtrlKey + kUp, 3},
        {20, kCtrlKey + kUp, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell_after_key(c.from, c.key, values), c.to) << c.from << " " << c.key;
}

// Both 0 and 82 lie outside the board, and each gives cell 1 whatever the direction.
TEST(CellNavigation, NoCurrentCellStartsAtTheFirst) {
    const auto empty = values_of("");
    EXPECT_EQ(cell_after_key(0, kRight, empty), 1);
    EXPECT_EQ(cell_after_key(82, kLeft, empty), 1);
}

}  // namespace
}  // namespace app::window
