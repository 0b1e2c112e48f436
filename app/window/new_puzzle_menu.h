// The new-puzzle menu: an empty puzzle, the seven levels (the last one chosen
// carries "F4"), then the original-puzzle submenu:
//
//   Empty | - | Very Easy ... Super Sudoku | - | Original puzzle {
//       Restore | Mark | - | Show candidates | Reset candidates | - | Edit }
//
// Items are numbered from 1 in the order they appear; separators and the
// submenu's own title take no number.
#pragma once

#include <string>

#include "dialogs/language_module.h"

namespace app::window {

struct NewPuzzleMenuState {
    int last_level = 1;         // LastGen, 1-7
    bool has_original = false;  // the puzzle has givens
    bool edit_mode = false;
    bool mark_original = false;     // MarkOrig
    bool candidates_shown = false;  // PUZZLE.SHOWTIP
    // A running play list takes the candidate switch away, here too.
    bool candidates_locked = false;
};

std::string new_puzzle_menu_text(const dialogs::LanguageModule& language,
                                 const NewPuzzleMenuState& state);

enum class NewPuzzleCommand {
    None,
    EmptyPuzzle,
    Level,
    RestoreOriginal,
    MarkOriginal,
    ShowCandidates,
    RestoreCandidates,
    Edit,
};

struct NewPuzzleChoice {
    NewPuzzleCommand command = NewPuzzleCommand::None;
    int level = 0;  // 1-7 for NewPuzzleCommand::Level
};

// The meaning of the item number the menu returned (0 = nothing chosen).
NewPuzzleChoice new_puzzle_choice(int item);

}  // namespace app::window
