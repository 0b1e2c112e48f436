// The print menu of the print button:
//
//   Print... | with solution... | Multiple puzzles {
//       Add <tab> Ctrl+Q | Print... (n) | with solution... | Reset }
//
// "with solution..." of the puzzle is greyed in edit mode, the last three
// items while the queue is empty. Items are numbered from 1 in the order they
// appear; the submenu's title takes no number.
#pragma once

#include <string>

#include "dialogs/language_module.h"

namespace app::window {

struct PrintMenuState {
    bool edit_mode = false;
    int queued = 0;  // entries in the print queue
};

std::string print_menu_text(const dialogs::LanguageModule& language, const PrintMenuState& state);

enum class PrintCommand {
    None,
    Puzzle,
    PuzzleWithSolution,
    AddToQueue,
    Queue,
    QueueWithSolutions,
    ClearQueue,
};

// The meaning of the item number the menu returned (0 = nothing chosen).
PrintCommand print_command(int item);

}  // namespace app::window
