// Moving the current cell with the keyboard: arrows, Page Up/Down, Home/End.
// Cells are numbered 1-81 row by row.
#pragma once

namespace app::window {

// The cell a navigation key (board key code: 33-40) leads to from `cell`;
// `cell` itself for any other key.
int cell_after_key(int cell, int key_code);

}  // namespace app::window
