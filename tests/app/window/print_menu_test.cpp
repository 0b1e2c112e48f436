/*
 * Checks the print menu's text for three window states and the mapping from a chosen menu item's
 * number to a print command. The text cases start the language module with language 2 and compare
 * whole menu strings. The command test walks item numbers 0 to 7 and one negative number.
 */
#include "app/window/print_menu.h"

#include <gtest/gtest.h>

#include "tests/dialogs/language_test_support.h"

namespace {

using app::window::print_command;
using app::window::print_menu_text;
using app::window::PrintCommand;
using app::window::PrintMenuState;

// One parameter set: the state handed to print_menu_text and the whole menu string it must return
// for that state.
struct MenuCase {
    PrintMenuState state;
    std::string text;
};

class PrintMenuText : public testing::TestWithParam<MenuCase> {
  protected:
    PrintMenuText() {
        language.InitLanguages(true);
        language.SelectLanguage(2);
    }

    dialogs::testing::LanguageHarness harness;
    dialogs::LanguageModule language = harness.make();
};

TEST_P(PrintMenuText, GreysTheSolutionInEditModeAndTheQueueWhileEmpty) {
    EXPECT_EQ(print_menu_text(language, GetParam().state), GetParam().text);
}

// A leading "~" marks a greyed item: with the first state field true, the top "with solution..."
// is greyed too, and a count of 0 greys the queue items, while 13 enables them and shows "(13)".
INSTANTIATE_TEST_SUITE_P(
    States, PrintMenuText,
    testing::Values(
        MenuCase{{false, 0},
                 "Print...|with solution...|Multiple puzzles{Add\tCtrl+Q|~Print... (0)|"
                 "~with solution...|~Reset}"},
        MenuCase{{true, 0},
                 "Print...|~with solution...|Multiple puzzles{Add\tCtrl+Q|~Print... (0)|"
                 "~with solution...|~Reset}"},
        MenuCase{{true, 13},
                 "Print...|~with solution...|Multiple puzzles{Add\tCtrl+Q|Print... (13)|"
                 "with solution...|Reset}"}));

TEST(PrintCommand, ItemsInMenuOrderWithTheSubmenuTitleUnnumbered) {
    const PrintCommand expected[] = {
        PrintCommand::None,       PrintCommand::Puzzle, PrintCommand::PuzzleWithSolution,
        PrintCommand::AddToQueue, PrintCommand::Queue,  PrintCommand::QueueWithSolutions,
        PrintCommand::ClearQueue, PrintCommand::None};
    // Numbers start at 1 with "Print..." and the submenu title takes none, so 3 is Add; 0, 7 and
    // -1 lie outside the items and give None.
    for (int item = 0; item < 8; ++item) EXPECT_EQ(print_command(item), expected[item]) << item;
    EXPECT_EQ(print_command(-1), PrintCommand::None);
}

}  // namespace
