// The colour commands of one mark colour, as its button's menu offers them
// and as the second key after Alt+letter names them:
//
//   Mark (Unmark)  Alt+L | Row +H | Column +V | Box +X | Pairs +D | - |
//   Unmark all +0 | - | symbol of 1 ... 9 +1 ... +9 | - | Candidates ... +T
//
// Colours are red + 256 green + 65536 blue; white stands for no mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/window/control_list.h"
#include "dialogs/language_module.h"

namespace app::window {

std::int32_t colour_value(const MarkColour& colour);
// The mark colour of an Alt letter (upper case), or nothing.
const MarkColour* mark_colour_of_letter(char letter);
const MarkColour& mark_colour_of_button(int control_number);

struct ColourCommand {
    enum Kind { ToggleCell, Row, Column, Box, Pairs, UnmarkColour, Digit, Tips };
    Kind kind = ToggleCell;
    int digit = 0;  // Digit: 1-9

    friend bool operator==(const ColourCommand&, const ColourCommand&) = default;
};

// The command a second key names (board key code: "H", "V", "X", "D", "0"-"9",
// "T"), or nothing.
std::optional<ColourCommand> second_key_command(int key_code);

struct ColourMenuFacts {
    std::int32_t cell_colour = 0;  // the selected cell's mark (0 = none)
    bool candidates_shown = false;
    std::string font_face;
    std::string symbols;  // display symbols of 1-9
};

struct ColourMenu {
    std::string text;
    std::vector<ColourCommand> commands;  // item n is commands[n - 1]
};

ColourMenu build_colour_menu(const dialogs::LanguageModule& language, const MarkColour& colour,
                             const ColourMenuFacts& facts);

}  // namespace app::window
