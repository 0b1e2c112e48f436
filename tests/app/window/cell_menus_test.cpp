// The cell menu and the colour menus as text, and the action behind each
// item number the menu service returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/cell_menu.h"
#include "app/window/colour_menu.h"
#include "runtime/menu_text.h"
#include "tests/dialogs/language_test_support.h"

namespace app::window {
namespace {

// Builds menus in English, so the expected texts can be compared literally. Each test gets its own
// language module from the harness.
class CellMenus : public testing::Test {
  protected:
    CellMenus() {
        language.InitLanguages(true);
        language.SelectLanguage(2);  // English
    }

    // An empty cell of a playing board in letter mode, face "Courier".
    static CellMenuFacts empty_cell() {
        // Symbol 0 is a blank for an empty value and symbols 1 to 9 are letters, so the menu items
        // show letters in the cell's font.
        CellMenuFacts facts;
        facts.font_face = "Courier";
        facts.symbols = {' ', 'W', 'O', 'R', 'D', 'K', 'U', 'S', 'X', 'Z'};
        return facts;
    }

    // Each item's shown text, with its font runs marked as <face:text>, and
    // its shortcut, in the menu service's numbering.
    static std::vector<std::string> items(const std::string& text) {
        // Item numbers run from 1 to item_count, as the menu service returns them. "~" marks a
        // greyed item, "+" a ticked one and <face:text> a run in another font, and the shortcut
        // follows a blank and a tab.
        const runtime::MenuTree tree = runtime::parse_menu_text(text);
        std::vector<std::string> shown;
        for (int n = 1; n <= tree.item_count; ++n) {
            const runtime::MenuEntry* entry = runtime::find_menu_item(tree, n);
            std::string line = entry->greyed ? "~" : "";
            if (entry->tick == runtime::MenuTick::On) line += "+";
            for (const runtime::MenuRun& run : entry->label)
                line +=
                    run.font_face.empty() ? run.text : "<" + run.font_face + ":" + run.text + ">";
            if (!entry->shortcut.empty()) line += " \t" + entry->shortcut;
            shown.push_back(line);
        }
        return shown;
    }

    dialogs::testing::LanguageHarness harness;
    dialogs::LanguageModule language = harness.make();
};

TEST_F(CellMenus, CellMenuItemsAndTheirActions) {
    using A = CellMenuAction;
    // Copies the empty cell and applies one change, so each case states only what differs.
    const auto with = [](auto change) {
        CellMenuFacts facts = empty_cell();
        change(facts);
        return facts;
    };
    // The ten value items, 0 to 9, each show their symbol in the cell's font. Every case except
    // the locked given lists them right after Refresh.
    const std::vector<std::string> values = {
        "0 <Courier: >", "1 <Courier:W>", "2 <Courier:O>", "3 <Courier:R>", "4 <Courier:D>",
        "5 <Courier:K>", "6 <Courier:U>", "7 <Courier:S>", "8 <Courier:X>", "9 <Courier:Z>"};
    const auto joined = [&](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.end(), values.begin(), values.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const struct {
        const char* name;
        CellMenuFacts facts;
        std::vector<std::string> shown;
    } cases[] = {
        {"a given in play: Refresh alone",
         with([](CellMenuFacts& f) {
             // A given on a locked board offers only Refresh, even with candidates shown.
             f.locked = true, f.given = true, f.shown = {1, 2};
         }),
         {"Refresh \tF5"}},
        {"candidates hidden: no candidate items", empty_cell(),
         joined({"Refresh \tF5"}, {"Suggest ..."})},
        {"an excluded candidate comes first", with([](CellMenuFacts& f) {
             // Candidate 4 is excluded and 2 and 9 are shown. "Show" for the excluded one comes
             // first, then "Exclude" for each shown one in order, each with its symbol and an
             // Alt+digit shortcut.
             f.removed = {4}, f.shown = {2, 9};
         }),
         joined({"Refresh \tF5"}, {"Show <Courier:D> \tAlt+4", "Exclude <Courier:O> \tAlt+2",
                                   "Exclude <Courier:Z> \tAlt+9", "Suggest ..."})},
        {"a given in edit mode: read only ticked, Suggest greyed", with([](CellMenuFacts& f) {
             // In edit mode the Read only item appears, ticked for a given, and a greyed Suggest
             // is drawn with "~".
             f.edit_mode = true, f.given = true, f.suggest = ItemState::Greyed;
         }),
         joined({"Refresh \tF5"}, {"~Suggest ...", "+Read only"})},
        {"Suggest hidden, an open cell in edit mode",
         with([](CellMenuFacts& f) { f.edit_mode = true, f.suggest = ItemState::Hidden; }),
         joined({"Refresh \tF5"}, {"Read only"})},
    };
    // Each shown item must have exactly one action, so the counts are compared as well as the
    // texts.
    for (const auto& c : cases) {
        const CellMenu menu = build_cell_menu(language, c.facts);
        EXPECT_EQ(items(menu.text), c.shown) << c.name << "\n" << menu.text;
        EXPECT_EQ(menu.actions.size(), c.shown.size()) << c.name;
    }

    // With candidate 4 excluded, 2 shown and edit mode on, the menu has 15 items: Refresh, values
    // 0 to 9, the two candidate toggles, Suggest, and Read only, which maps to ToggleGiven. Items
    // 0 and 16 lie outside the range and give nullptr.
    const CellMenu menu = build_cell_menu(language, with([](CellMenuFacts& f) {
                                              f.removed = {4}, f.shown = {2}, f.edit_mode = true;
                                          }));
    const std::vector<A> expected = {{A::Refresh},
                                     {A::SetValue, 0},
                                     {A::SetValue, 1},
                                     {A::SetValue, 2},
                                     {A::SetValue, 3},
                                     {A::SetValue, 4},
                                     {A::SetValue, 5},
                                     {A::SetValue, 6},
                                     {A::SetValue, 7},
                                     {A::SetValue, 8},
                                     {A::SetValue, 9},
                                     {A::ToggleCandidate, 4},
                                     {A::ToggleCandidate, 2},
                                     {A::Suggest},
                                     {A::ToggleGiven}};
    for (int item = 1; item <= static_cast<int>(expected.size()); ++item)
        EXPECT_EQ(*cell_menu_action(menu, item), expected[static_cast<std::size_t>(item - 1)])
            << item;
    EXPECT_EQ(cell_menu_action(menu, 0), nullptr);
    EXPECT_EQ(cell_menu_action(menu, 16), nullptr);
}

TEST_F(CellMenus, ColourMenusNameTheirShortcutsAndGreyWhatCannotBeDone) {
    const MarkColour& red = *mark_colour_of_letter('R');
    const MarkColour& white = *mark_colour_of_letter('W');
    // Each digit item shows the symbol for that digit and an Alt+R+digit shortcut, with the
    // colour's letter between Alt and the digit.
    const std::vector<std::string> digits = {
        "<Courier:W> ... \tAlt+R+1", "<Courier:O> ... \tAlt+R+2", "<Courier:R> ... \tAlt+R+3",
        "<Courier:D> ... \tAlt+R+4", "<Courier:K> ... \tAlt+R+5", "<Courier:U> ... \tAlt+R+6",
        "<Courier:S> ... \tAlt+R+7", "<Courier:X> ... \tAlt+R+8", "<Courier:Z> ... \tAlt+R+9"};
    // Every red menu has 16 items: the toggle, Row, Column, Box, Pairs, Unmark all, nine digits
    // and a last item. Only the first, Pairs and the last change with the facts.
    const auto red_menu = [&](std::string first, std::string pairs, std::string last) {
        std::vector<std::string> shown = {std::move(first),   "Row \tAlt+R+H",
                                          "Column \tAlt+R+V", "Box \tAlt+R+X",
                                          std::move(pairs),   "Unmark all \tAlt+R+0"};
        shown.insert(shown.end(), digits.begin(), digits.end());
        shown.push_back(std::move(last));
        return shown;
    };
    // The first fact is the cell's current mark value as listed in ColourValues, 0 for no mark.
    // The others are whether candidates are shown, the font and the symbols.
    const struct {
        const char* name;
        const MarkColour& colour;
        ColourMenuFacts facts;
        std::vector<std::string> first_items;  // all of them when it has 16
    } cases[] = {
        {"unmarked cell, candidates shown",
         red,
         {0, true, "Courier", "WORDKUSXZ"},
         red_menu("Mark \tAlt+R", "Pairs \tAlt+R+D", "Candidates ... \tAlt+R+T")},
        {"red cell, candidates hidden",
         red,
         {255, false, "Courier", "WORDKUSXZ"},
         red_menu("Unmark \tAlt+W", "~Pairs \tAlt+R+D", "Show candidates \tCtrl+I")},
        {"white button, no mark", white, {0, true, "Courier", "WORDKUSXZ"}, {"~Unmark \tAlt+W"}},
        {"white button, a blue mark",
         white,
         {68 + 85 * 256 + 255 * 65536, true, "Courier", ""},
         {"Unmark \tAlt+W", "Row \tAlt+W+H"}},
    };
    for (const auto& c : cases) {
        const ColourMenu menu = build_colour_menu(language, c.colour, c.facts);
        std::vector<std::string> shown = items(menu.text);
        ASSERT_EQ(shown.size(), 16u) << c.name;
        ASSERT_EQ(menu.commands.size(), 16u) << c.name;
        // Every menu has 16 items and 16 commands, but only the leading items listed in each case
        // are compared.
        shown.resize(c.first_items.size());
        EXPECT_EQ(shown, c.first_items) << c.name << "\n" << menu.text;
    }

    // Items 7-15 colour the digits; the separators take no number.
    const ColourMenu menu = build_colour_menu(language, red, {});
    EXPECT_EQ(menu.commands[0], ColourCommand{ColourCommand::ToggleCell});
    EXPECT_EQ(menu.commands[4], ColourCommand{ColourCommand::Pairs});
    EXPECT_EQ(menu.commands[5], ColourCommand{ColourCommand::UnmarkColour});
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(menu.commands[static_cast<std::size_t>(5 + d)],
                  (ColourCommand{ColourCommand::Digit, d}));
    EXPECT_EQ(menu.commands[15], ColourCommand{ColourCommand::Tips});
}

// Each value packs three parts below 256 at weights 1, 256 and 65536, as the sums show. The table
// lists twelve letters.
TEST(ColourValues, TheTwelveColoursAndTheirLetters) {
    const struct {
        char letter;
        std::int32_t value;
    } cases[] = {
        {'W', 16777215},
        {'A', 16776960},
        {'F', 16711935},
        {'L', 65280},
        {'R', 255},
        {'Y', 65535},
        {'S', 12632256},
        {'B', 68 + 85 * 256 + 255 * 65536},
        {'G', 51 + 192 * 256 + 51 * 65536},
        {'M', 205 + 133 * 256 + 63 * 65536},
        {'O', 255 + 192 * 256},
        {'P', 192 + 192 * 256 + 255 * 65536},
    };
    for (const auto& c : cases) {
        ASSERT_NE(mark_colour_of_letter(c.letter), nullptr) << c.letter;
        EXPECT_EQ(colour_value(*mark_colour_of_letter(c.letter)), c.value) << c.letter;
    }
    // A letter with no mark colour gives nullptr, so the result must be checked before it is
    // dereferenced.
    EXPECT_EQ(mark_colour_of_letter('H'), nullptr);
}

}  // namespace
}  // namespace app::window
