/*
 * Builds the print button's menu text from the language module and the queue state, and maps the
 * returned item numbers 1 to 6 onto kItems in the order they appear.
 */
#include "app/window/print_menu.h"

#include <iterator>

#include "dialogs/text_utilities.h"

namespace app::window {
namespace {

constexpr PrintCommand kItems[] = {
    PrintCommand::Puzzle, PrintCommand::PuzzleWithSolution, PrintCommand::AddToQueue,
    PrintCommand::Queue,  PrintCommand::QueueWithSolutions, PrintCommand::ClearQueue,
};

std::string item(const dialogs::LanguageModule& language, dialogs::LangKey key, bool greyed,
                 std::string_view suffix = {}) {
    // A leading '~' greys the item.
    std::string entry = greyed ? "~" : "";
    entry += dialogs::menu_item(language.GetLangText(key));
    entry += suffix;
    return entry;
}

}  // namespace

std::string print_menu_text(const dialogs::LanguageModule& language, const PrintMenuState& state) {
    using dialogs::LangKey;
    // A queue count of zero or less greys the three queue items.
    const bool empty = state.queued <= 0;
    std::string menu = item(language, LangKey::BtnPrint, false);
    menu += '|' + item(language, LangKey::ItemPrintSolution, state.edit_mode);
    menu += '|' + item(language, LangKey::ItemPrintMultiple, false) + '{';
    // The Add item shows its shortcut after a tab, with the Ctrl word taken from the language.
    menu += item(language, LangKey::BtnAdd, false,
                 '\t' + language.GetLangText(LangKey::BtnCtrl) + "+Q");
    menu +=
        '|' + item(language, LangKey::BtnPrint, empty, " (" + std::to_string(state.queued) + ")");
    menu += '|' + item(language, LangKey::ItemPrintSolution, empty);
    menu += '|' + item(language, LangKey::ItemReset, empty);
    return menu + '}';
}

PrintCommand print_command(int item) {
    // For example, 2 gives PuzzleWithSolution, while 0 or 7 give None.
    if (item < 1 || item > static_cast<int>(std::size(kItems))) return PrintCommand::None;
    return kItems[item - 1];
}

}  // namespace app::window
