/*
 * Maps mark colours to their packed value, their Alt letter and their button, turns second keys
 * into ColourCommands, and builds a colour button's menu. In build_colour_menu, the item lambda
 * grows the text and the commands together, so item n's command is commands[n - 1]. The '|-'
 * separators are appended directly and push no command.
 */
#include "app/window/colour_menu.h"

#include <algorithm>

#include "app/window/cell_menu.h"
#include "board/key_input.h"
#include "dialogs/text_utilities.h"

namespace app::window {

namespace {

using dialogs::LangKey;

constexpr char kWhiteLetter = 'W';

}  // namespace

std::int32_t colour_value(const MarkColour& colour) {
    // Example: 255,0,0 gives 255. For 68,85,255 the value is 68 + 21760 + 16711680 = 16733508.
    return colour.red + 256 * colour.green + 65536 * colour.blue;
}

const MarkColour* mark_colour_of_letter(char letter) {
    const auto colours = mark_colours();
    const auto found = std::ranges::find(colours, letter, &MarkColour::letter);
    // The pointer points into the static colour table, so it stays valid. The match is exact, so
    // lower-case letters find nothing.
    return found == colours.end() ? nullptr : &*found;
}

const MarkColour& mark_colour_of_button(int control_number) {
    // The number must belong to a colour button: the index is the number minus kColourWhite, and
    // it is used without a check.
    return mark_colours()[static_cast<std::size_t>(control_number - control::kColourWhite)];
}

std::optional<ColourCommand> second_key_command(int key_code) {
    // Digits 1-9 are checked first. 0 falls through to the switch and means UnmarkColour.
    if (key_code >= board::key::k0 + 1 && key_code <= board::key::k0 + 9)
        return ColourCommand{ColourCommand::Digit, key_code - board::key::k0};
    switch (key_code) {
        case 'H':
            return ColourCommand{ColourCommand::Row};
        case 'V':
            return ColourCommand{ColourCommand::Column};
        case 'X':
            return ColourCommand{ColourCommand::Box};
        case 'D':
            return ColourCommand{ColourCommand::Pairs};
        case board::key::k0:
            return ColourCommand{ColourCommand::UnmarkColour};
        case 'T':
            return ColourCommand{ColourCommand::Tips};
        default:
            return std::nullopt;
    }
}

ColourMenu build_colour_menu(const dialogs::LanguageModule& language, const MarkColour& colour,
                             const ColourMenuFacts& facts) {
    ColourMenu menu;
    const std::string alt = std::string("Alt+") + colour.letter;
    const auto item = [&](std::string_view markers, const std::string& label,
                          const std::string& shortcut, ColourCommand command) {
        if (!menu.text.empty()) menu.text += '|';
        menu.text += markers;
        menu.text += dialogs::menu_item(label) + '\t' + shortcut;
        menu.commands.push_back(command);
    };
    const auto text = [&](LangKey key) { return language.GetLangText(key); };

    const bool white = colour.letter == kWhiteLetter;
    // A cell_colour of 0 means no mark, so it never counts as this colour.
    const bool has_colour = facts.cell_colour != 0 && facts.cell_colour == colour_value(colour);
    // White's first item is greyed when the cell is unmarked. For a colour the cell already has,
    // the item unmarks it and shows Alt+W, the white key.
    if (white)
        item(facts.cell_colour == 0 ? "~" : "", text(LangKey::MarkUnmark), alt,
             {ColourCommand::ToggleCell});
    else if (has_colour)
        item("", text(LangKey::MarkUnmark), "Alt+W", {ColourCommand::ToggleCell});
    else
        item("", text(LangKey::MarkField), alt, {ColourCommand::ToggleCell});
    item("", text(LangKey::MarkRow), alt + "+H", {ColourCommand::Row});
    item("", text(LangKey::MarkCol), alt + "+V", {ColourCommand::Column});
    item("", text(LangKey::MarkBox), alt + "+X", {ColourCommand::Box});
    // Pairs is greyed when candidates are hidden, matching the Alt key, which then does nothing.
    item(facts.candidates_shown ? "" : "~", text(LangKey::MarkPairs), alt + "+D",
         {ColourCommand::Pairs});
    menu.text += "|-";
    item("", text(LangKey::MarkUnmarkAll), alt + "+0", {ColourCommand::UnmarkColour});
    menu.text += "|-";
    for (int d = 1; d <= 9; ++d) {
        // When symbols is too short for d, the digit itself is shown: with empty symbols, item 5
        // shows '5'.
        const char symbol = static_cast<std::size_t>(d) <= facts.symbols.size()
                                ? facts.symbols[static_cast<std::size_t>(d - 1)]
                                : static_cast<char>('0' + d);
        item("", symbol_run(facts.font_face, symbol) + " ...", alt + "+" + std::to_string(d),
             {ColourCommand::Digit, d});
    }
    menu.text += "|-";
    if (facts.candidates_shown) {
        item("", text(LangKey::Candidates) + " ...", alt + "+T", {ColourCommand::Tips});
    } else {
        std::string ctrl(dialogs::trim_trailing_blanks(text(LangKey::BtnCtrl)));
        item("", text(LangKey::BtnShowCandidates), ctrl + "+I", {ColourCommand::Tips});
    }
    return menu;
}

}  // namespace app::window
