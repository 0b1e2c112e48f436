/*
 * Maps a navigation key and the current cell to the next cell. Plain keys move by fixed rules and
 * wrap around the board. Ctrl+arrows search for an empty cell through next_empty, which walks
 * either in row order or in column order using the two position helpers.
 */
#include "app/window/cell_navigation.h"

#include "board/key_input.h"

namespace app::window {

namespace {

using namespace board::key;

constexpr int kCells = 81;

// Position of a cell in column order (down each column in turn), 0-80.
int column_position(int cell) {
    // Example: cell 11 (row 1, column 1, counted from 0) is position 1*9+1 = 10, and cell 2 is
    // position 9.
    return (cell - 1) % 9 * 9 + (cell - 1) / 9;
}

int cell_at_column_position(int position) {
    // This is the inverse: position 10 gives 1*9 + 1 + 1 = 11.
    return position % 9 * 9 + position / 9 + 1;
}

// The next empty cell after `cell` in cell order or in column order, forwards
// (step 1) or backwards (step -1); 0 when there is none.
int next_empty(int cell, int step, bool by_column, std::span<const unsigned char> values) {
    const int start = by_column ? column_position(cell) : cell - 1;
    // The search stops at either end of the board and does not wrap round.
    for (int position = start + step; position >= 0 && position < kCells; position += step) {
        const int k = by_column ? cell_at_column_position(position) : position + 1;
        // Cells beyond the end of values count as not empty, so a short span only shortens the
        // search.
        if (static_cast<std::size_t>(k - 1) < values.size() && values[k - 1] == 0) return k;
    }
    return 0;
}

}  // namespace

bool is_navigation_key(int key_code) {
    // Ctrl is masked off before the range check, so Ctrl+keys count too, and any key with Alt is
    // excluded. Every code from kPageUp to kDown counts.
    const int key = key_code & ~kCtrlKey;
    return (key_code & kAltKey) == 0 && key >= kPageUp && key <= kDown;
}

int cell_after_key(int cell, int key_code, std::span<const unsigned char> values) {
    if (!is_navigation_key(key_code)) return cell;
    // A cell outside 1-81 goes to cell 1 on any navigation key.
    if (cell < 1 || cell > kCells) return 1;
    const int row = (cell - 1) / 9;
    const int column = (cell - 1) % 9;
    switch (key_code) {
        case kLeft:
            // Left and Right run through all 81 cells and wrap at the ends. Up and Down wrap
            // within the column: from row 0, Up gives row 8.
            return cell == 1 ? kCells : cell - 1;
        case kRight:
            return cell == kCells ? 1 : cell + 1;
        case kUp:
            return (row + 8) % 9 * 9 + column + 1;
        case kDown:
            return (row + 1) % 9 * 9 + column + 1;
        case kPageUp:
            return column + 1;
        case kPageDown:
            // Page Down goes to the last row, cells 73-81.
            return 72 + column + 1;
        case kHome:
            return row * 9 + 1;
        case kEnd:
            return row * 9 + 9;
        case kCtrlKey + kPageUp:
        case kCtrlKey + kHome:
            return 1;
        case kCtrlKey + kPageDown:
        case kCtrlKey + kEnd:
            return kCells;
        case kCtrlKey + kRight:
            return next_empty(cell, 1, false, values);
        case kCtrlKey + kLeft:
            return next_empty(cell, -1, false, values);
        case kCtrlKey + kDown:
            return next_empty(cell, 1, true, values);
        case kCtrlKey + kUp:
            return next_empty(cell, -1, true, values);
        default:
            return cell;
    }
}

}  // namespace app::window
