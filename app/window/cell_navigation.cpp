#include "app/window/cell_navigation.h"

#include "board/key_input.h"

namespace app::window {

int cell_after_key(int cell, int key_code) {
    if (cell < 1 || cell > 81) return 1;
    const int row = (cell - 1) / 9;
    const int column = (cell - 1) % 9;
    switch (key_code) {
        case board::key::kLeft:
            return cell == 1 ? 81 : cell - 1;
        case board::key::kRight:
            return cell == 81 ? 1 : cell + 1;
        case board::key::kUp:
            return (row + 8) % 9 * 9 + column + 1;
        case board::key::kDown:
            return (row + 1) % 9 * 9 + column + 1;
        case board::key::kPageUp:
            return column + 1;
        case board::key::kPageDown:
            return 72 + column + 1;
        case board::key::kHome:
            return row * 9 + 1;
        case board::key::kEnd:
            return row * 9 + 9;
        default:
            return cell;
    }
}

}  // namespace app::window
