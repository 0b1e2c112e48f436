// The cell menu: Refresh, then (not on a locked given) clearing the cell and
// the values 1-9, the cell's candidates to show again or to exclude,
// Suggest, and in edit mode the cell's given flag. Symbols are drawn in the
// board's font. Built as menu text with the action of each item beside it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogs/language_module.h"

namespace app::window {

enum class ItemState { Shown, Greyed, Hidden };

// What the menu is built from: the selected cell as the board has it.
struct CellMenuFacts {
    bool locked = false;  // a given outside edit mode: Refresh alone
    bool edit_mode = false;
    bool given = false;
    std::string font_face;           // the board's font
    std::array<char, 10> symbols{};  // display text of values 0-9 (0: empty)
    std::vector<int> removed;        // candidates the player excluded
    std::vector<int> shown;          // candidates still shown
    ItemState suggest = ItemState::Shown;
};

struct CellMenuAction {
    enum Kind { Refresh, SetValue, ToggleCandidate, Suggest, ToggleGiven };
    Kind kind = Refresh;
    int value = 0;  // SetValue: 0-9; ToggleCandidate: the digit

    friend bool operator==(const CellMenuAction&, const CellMenuAction&) = default;
};

struct CellMenu {
    std::string text;                     // menu text (Windows-1252)
    std::vector<CellMenuAction> actions;  // item n is actions[n - 1]
};

// A symbol as a run in the board's font.
std::string symbol_run(const std::string& font_face, char symbol);

CellMenu build_cell_menu(const dialogs::LanguageModule& language, const CellMenuFacts& facts);

// The action of the chosen item; nothing for 0 or a number that is no item.
const CellMenuAction* cell_menu_action(const CellMenu& menu, int item);

}  // namespace app::window
