/*
 * Builds the cell menu as one text string with items separated by '|', pushing each item's action
 * in the same order. cell_menu_action can then map item n to actions[n - 1]. Separators add text
 * but push no action, so item numbers count items only.
 */
#include "app/window/cell_menu.h"

#include "dialogs/text_utilities.h"

namespace app::window {

namespace {

using dialogs::LangKey;

class MenuWriter {
  public:
    explicit MenuWriter(CellMenu& menu) : menu_(menu) {}

    void item(const std::string& label, std::string_view shortcut, CellMenuAction action,
              std::string_view markers = {}) {
        // The first item needs no leading '|'. Markers go right before the label: '~' for a greyed
        // item, '+' or '-' for the given flag's state.
        if (!menu_.text.empty()) menu_.text += '|';
        menu_.text += markers;
        menu_.text += dialogs::menu_item(label);
        if (!shortcut.empty()) {
            menu_.text += '\t';
            menu_.text += shortcut;
        }
        menu_.actions.push_back(action);
    }
    // The separator always starts with '|', which is fine because Refresh is always written first.
    void separator() { menu_.text += "|-"; }

  private:
    CellMenu& menu_;
};

}  // namespace

std::string symbol_run(const std::string& font_face, char symbol) {
    return "[FONT=" + font_face + "]" + symbol + "[FONT]";
}

CellMenu build_cell_menu(const dialogs::LanguageModule& language, const CellMenuFacts& facts) {
    CellMenu menu;
    MenuWriter writer(menu);
    writer.item(language.GetLangText(LangKey::BtnRefresh), "F5", {CellMenuAction::Refresh});
    // A locked cell stops after Refresh, leaving one item and one action.
    if (facts.locked) return menu;

    writer.separator();
    // Value 0 is the item that clears the cell, and its label shows symbols[0].
    for (int value = 0; value <= 9; ++value) {
        // The key label, then the symbol as the board shows it.
        std::string label = std::to_string(value);
        label += ' ';
        label += symbol_run(facts.font_face, facts.symbols[static_cast<std::size_t>(value)]);
        writer.item(label, {}, {CellMenuAction::SetValue, value});
    }

    const auto candidates = [&](const std::vector<int>& digits, LangKey key) {
        for (const int d : digits) {
            const std::string run =
                symbol_run(facts.font_face, facts.symbols[static_cast<std::size_t>(d)]);
            // Each candidate item shows Alt+digit, the board key that toggles the same candidate.
            writer.item(language.GetLangText(key, {}, std::string_view(run)),
                        "Alt+" + std::to_string(d), {CellMenuAction::ToggleCandidate, d});
        }
    };
    if (!facts.removed.empty() || !facts.shown.empty()) {
        writer.separator();
        candidates(facts.removed, LangKey::ItemShowCandidate);
        // The separator between the two groups appears only when both are non-empty.
        if (!facts.removed.empty() && !facts.shown.empty()) writer.separator();
        candidates(facts.shown, LangKey::ItemExcludeCandidate);
    }

    if (facts.suggest != ItemState::Hidden) {
        writer.separator();
        writer.item(language.GetLangText(LangKey::ItemSuggest), {}, {CellMenuAction::Suggest},
                    facts.suggest == ItemState::Greyed ? "~" : "");
    }
    if (facts.edit_mode) {
        writer.separator();
        writer.item(language.GetLangText(LangKey::ItemReadOnly), {}, {CellMenuAction::ToggleGiven},
                    facts.given ? "+" : "-");
    }
    return menu;
}

const CellMenuAction* cell_menu_action(const CellMenu& menu, int item) {
    // Items are 1-based. Example: with 3 actions, items 1-3 map to actions[0] to actions[2], and 0
    // or 4 give null.
    if (item < 1 || item > static_cast<int>(menu.actions.size())) return nullptr;
    return &menu.actions[static_cast<std::size_t>(item - 1)];
}

}  // namespace app::window
