/*
 * Builds the new-puzzle menu's text from the language module and the window's state, and maps the
 * item number the menu returns back to a command. Item 1 is the empty puzzle, items 2 to 8 are the
 * seven levels, and items 9 to 13 are the submenu entries in kOriginalItems order.
 */
#include "app/window/new_puzzle_menu.h"

#include <iterator>

#include "dialogs/text_utilities.h"

namespace app::window {
namespace {

constexpr int kLevels = 7;
constexpr int kFirstLevelItem = 2;
// The first submenu item is number 9.
constexpr int kFirstOriginalItem = kFirstLevelItem + kLevels;

// The submenu's items, in their order after the levels.
constexpr NewPuzzleCommand kOriginalItems[] = {
    NewPuzzleCommand::RestoreOriginal,
    NewPuzzleCommand::MarkOriginal,
    NewPuzzleCommand::ShowCandidates,
    NewPuzzleCommand::RestoreCandidates,
    NewPuzzleCommand::Edit,
};

std::string marked(const dialogs::LanguageModule& language, dialogs::LangKey key, bool greyed,
                   bool ticked) {
    std::string entry;
    // A '~' before the text greys the item and a '+' ticks it; both can be present.
    if (greyed) entry += '~';
    if (ticked) entry += '+';
    return entry + dialogs::menu_item(language.GetLangText(key));
}

}  // namespace

std::string new_puzzle_menu_text(const dialogs::LanguageModule& language,
                                 const NewPuzzleMenuState& state) {
    using dialogs::LangKey;
    std::string menu = language.NewPuzzleMenuText(state.last_level);
    menu += "-|" + dialogs::menu_item(language.GetLangText(LangKey::ItemOrgPuzzle)) + '{';
    // Restore is greyed when there is no original or while editing.
    menu += marked(language, LangKey::ItemRestore, !state.has_original || state.edit_mode, false);
    menu += '|' + marked(language, LangKey::ItemMarkOrg, !state.has_original, state.mark_original);
    menu += "|-|" + marked(language, LangKey::BtnShowCandidates, state.candidates_locked,
                           state.candidates_shown);
    menu += '|' + marked(language, LangKey::ItemRestoreCandidates, false, false);
    menu += "|-|" + marked(language, LangKey::BtnEdit, false, state.edit_mode);
    return menu + '}';
}

NewPuzzleChoice new_puzzle_choice(int item) {
    if (item == 1) return {NewPuzzleCommand::EmptyPuzzle, 0};
    // For example, item 4 maps to level 3.
    if (item >= kFirstLevelItem && item < kFirstOriginalItem)
        return {NewPuzzleCommand::Level, item - kFirstLevelItem + 1};
    const int original = item - kFirstOriginalItem;
    if (original >= 0 && original < static_cast<int>(std::size(kOriginalItems)))
        return {kOriginalItems[original], 0};
    // Any other number, including 0, gives NewPuzzleCommand::None.
    return {};
}

}  // namespace app::window
