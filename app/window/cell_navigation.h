// Moving the current cell with the keyboard: arrows, Page Up/Down, Home/End,
// with Ctrl to the board's first or last cell or the next empty cell. Cells
// are numbered 1-81 row by row.
#pragma once

#include <span>

namespace app::window {

// Whether the board key code (with board::key::kCtrlKey added for Ctrl) moves
// the current cell.
bool is_navigation_key(int key_code);

// The cell a navigation key leads to from `cell`; `values` holds the 81 cell
// values (cell 1 first), read by Ctrl+arrow, which goes to the next empty
// cell: Right and Left in cell order, Down and Up in column order (down a
// column, then on to the next one). 0 when Ctrl+arrow finds no empty cell
// that way; `cell` itself for a key that is no navigation key.
int cell_after_key(int cell, int key_code, std::span<const unsigned char> values);

}  // namespace app::window
