/*
 * Checks how the New menu's text is built from a NewPuzzleMenuState and how the menu service's
 * item numbers map back to commands. In the text, | separates items, - is a separator line and {…}
 * encloses a submenu. A ~ greys an item, + checks it, and \tF4 marks the last level chosen.
 * Judging by the cases, the state's fields are the last level, whether an original exists, edit
 * mode, Mark checked and Show candidates checked. new_puzzle_choice must agree with the item order
 * that parse_menu_text numbers.
 */
#include "app/window/new_puzzle_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "runtime/menu_text.h"
#include "tests/dialogs/language_test_support.h"

namespace {

using app::window::new_puzzle_choice;
using app::window::new_puzzle_menu_text;
using app::window::NewPuzzleCommand;
using app::window::NewPuzzleMenuState;

class NewPuzzleMenu : public testing::Test {
  protected:
    NewPuzzleMenu() {
        // The languages are loaded before one is selected. Language 2 gives the English labels
        // expected below.
        language.InitLanguages(true);
        language.SelectLanguage(2);
    }

    dialogs::testing::LanguageHarness harness;
    // This member is declared after harness, so it is made only once harness exists.
    dialogs::LanguageModule language = harness.make();
};

// This prefix is shared by every state with last level 7, which is why F4 sits on Super Sudoku.
constexpr std::string_view kLevels =
    "Empty|-|Very Easy|Easy|Middle|Hard|Very Hard|Expert|Super Sudoku\tF4|-|Original puzzle{";

TEST_F(NewPuzzleMenu, PlayingAPuzzleWithGivens) {
    const NewPuzzleMenuState state{7, true, false, true, true};
    EXPECT_EQ(new_puzzle_menu_text(language, state),
              std::string(kLevels) + "Restore|+Mark|-|+Show candidates|Reset candidates|-|Edit}");
}

TEST_F(NewPuzzleMenu, WithoutAnOriginalRestoreAndMarkAreGreyed) {
    const NewPuzzleMenuState state{3, false, true, true, false};
    const std::string menu = new_puzzle_menu_text(language, state);
    // Last level 3 puts F4 after Middle, the third level, and removes it from Super Sudoku.
    EXPECT_NE(menu.find("Middle\tF4|"), std::string::npos);
    EXPECT_EQ(menu.find("Super Sudoku\tF4"), std::string::npos);
    EXPECT_EQ(menu.substr(menu.find('{')),
              "{~Restore|~+Mark|-|Show candidates|Reset candidates|-|+Edit}");
}

TEST_F(NewPuzzleMenu, EditModeGreysRestoreEvenWithAnOriginal) {
    const NewPuzzleMenuState state{1, true, true, false, false};
    const std::string menu = new_puzzle_menu_text(language, state);
    // Edit mode (third field true) greys Restore even though an original exists, and checks Edit.
    EXPECT_EQ(menu.substr(menu.find('{')),
              "{~Restore|Mark|-|Show candidates|Reset candidates|-|+Edit}");
}

TEST_F(NewPuzzleMenu, ARunningPlayListGreysShowCandidates) {
    NewPuzzleMenuState state{1, true, false, false, true};
    // candidates_locked greys Show candidates but keeps its check mark.
    state.candidates_locked = true;
    const std::string menu = new_puzzle_menu_text(language, state);
    EXPECT_EQ(menu.substr(menu.find('{')),
              "{Restore|Mark|-|~+Show candidates|Reset candidates|-|Edit}");
}

// The menu service numbers the items of the text; each number means the
// item that carries it.
TEST_F(NewPuzzleMenu, EachItemNumberMeansTheItemShownUnderIt) {
    const runtime::MenuTree tree =
        runtime::parse_menu_text(new_puzzle_menu_text(language, {5, true, false, true, true}));
    // There are 13 items: Empty, the 7 levels, and the 5 submenu items. Separators get no number.
    ASSERT_EQ(tree.item_count, 13);
    const std::pair<NewPuzzleCommand, std::string_view> expected[] = {
        {NewPuzzleCommand::EmptyPuzzle, "Empty"},
        {NewPuzzleCommand::RestoreOriginal, "Restore"},
        {NewPuzzleCommand::MarkOriginal, "Mark"},
        {NewPuzzleCommand::ShowCandidates, "Show candidates"},
        {NewPuzzleCommand::RestoreCandidates, "Reset candidates"},
        {NewPuzzleCommand::Edit, "Edit"},
    };
    const std::string_view levels[] = {"Very Easy", "Easy",   "Middle",      "Hard",
                                       "Very Hard", "Expert", "Super Sudoku"};
    for (int number = 1; number <= tree.item_count; ++number) {
        const runtime::MenuEntry* entry = runtime::find_menu_item(tree, number);
        ASSERT_NE(entry, nullptr) << number;
        const std::string label = runtime::menu_label_text(*entry);
        const app::window::NewPuzzleChoice choice = new_puzzle_choice(number);
        if (choice.command == NewPuzzleCommand::Level) {
            EXPECT_EQ(label, levels[choice.level - 1]) << number;
            // The state's last level is 5, so only Very Hard carries the F4 shortcut.
            EXPECT_EQ(entry->shortcut, choice.level == 5 ? "F4" : "") << number;
            continue;
        }
        // Any other command is looked up by the first member of each pair. A command missing from
        // expected fails the test.
        const auto found = std::ranges::find(expected, choice.command,
                                             &std::pair<NewPuzzleCommand, std::string_view>::first);
        ASSERT_NE(found, std::end(expected)) << number;
        EXPECT_EQ(label, found->second) << number;
    }
}

TEST(NewPuzzleChoice, ItemNumbersFollowTheMenuOrder) {
    struct Row {
        int item;
        NewPuzzleCommand command;
        int level;
    };
    // Items 2 to 8 are levels 1 to 7, so level = item - 1. Items 0, 14 and -1 are out of range and
    // give None with level 0.
    const Row rows[] = {
        {0, NewPuzzleCommand::None, 0},
        {1, NewPuzzleCommand::EmptyPuzzle, 0},
        {2, NewPuzzleCommand::Level, 1},
        {5, NewPuzzleCommand::Level, 4},
        {8, NewPuzzleCommand::Level, 7},
        {9, NewPuzzleCommand::RestoreOriginal, 0},
        {10, NewPuzzleCommand::MarkOriginal, 0},
        {11, NewPuzzleCommand::ShowCandidates, 0},
        {12, NewPuzzleCommand::RestoreCandidates, 0},
        {13, NewPuzzleCommand::Edit, 0},
        {14, NewPuzzleCommand::None, 0},
        {-1, NewPuzzleCommand::None, 0},
    };
    for (const Row& row : rows) {
        const app::window::NewPuzzleChoice choice = new_puzzle_choice(row.item);
        EXPECT_EQ(choice.command, row.command) << row.item;
        EXPECT_EQ(choice.level, row.level) << row.item;
    }
}

}  // namespace
