// The hint messages in English: texts, colours, sounds and help pages.
#include "app/hint_texts.h"

#include <gtest/gtest.h>

#include "board/next_step.h"
#include "tests/dialogs/language_test_support.h"

namespace app {
namespace {

class HintTexts : public testing::Test {
  protected:
    // The language module must be initialised and a language selected before hint_message can look
    // up texts; every expected string below is the English one.
    HintTexts() {
        language.InitLanguages(true);
        language.SelectLanguage(2);  // English
    }
    dialogs::testing::LanguageHarness harness;
    // Declared after harness, so the harness is constructed first and exists when make runs.
    dialogs::LanguageModule language = harness.make(dialogs::PrimaryLanguage::Other);
};

TEST_F(HintTexts, EachCodeHasItsTextColourSoundAndHelpPage) {
    struct Case {
        int code;
        bool candidates_shown;
        const char* text;
        bool red;
        Sound sound;
        const char* help;
        bool no_step;
    };
    // Code 1 is the only red one, with the error sound; codes 4 to 18 name their technique without
    // sound; codes 0, 2, 3 and 19 give "No hint available" with no_step set, and code 2 with
    // candidates hidden adds the advice to turn them on.
    const Case cases[] = {
        {1, true, " Error: This puzzle is insoluble.", true, Sound::Error, "", false},
        {4, true, " 'Naked Single'", false, Sound::None, "naked_single", false},
        {5, false, " 'Hidden Single'", false, Sound::None, "hidden_single", false},
        {6, true, " Exclude based on:  'Naked Pairs'", false, Sound::None, "naked_pairs", false},
        {11, true, " Exclude based on:  'X-Wing'", false, Sound::None, "x_wing", false},
        {18, true, " Exclude based on:  'Hidden Quads'", false, Sound::None, "hidden_quads", false},
        {2, true, " No hint available.", false, Sound::Default, "no_hint", true},
        {2, false, " No hint available. Turn on 'Show candidates' to get more hints.", false,
         Sound::Default, "no_candidates", true},
        {0, true, " No hint available.", false, Sound::Default, "no_hint", true},
        {3, true, " No hint available.", false, Sound::Default, "no_hint", true},
        {19, true, " No hint available.", false, Sound::Default, "no_hint", true},
    };
    // Each expectation streams the code, so a failure names the case it came from.
    for (const Case& c : cases) {
        const HintMessage message = hint_message(language, c.code, c.candidates_shown);
        EXPECT_EQ(message.text, c.text) << c.code;
        EXPECT_EQ(message.red, c.red) << c.code;
        EXPECT_EQ(message.sound, c.sound) << c.code;
        EXPECT_EQ(message.help_context, c.help) << c.code;
        EXPECT_EQ(message.no_step, c.no_step) << c.code;
    }
}

TEST_F(HintTexts, FillNakedSinglesCountsThePlacedDigits) {
    // A count above zero puts the number first with the default sound; zero appends "No hint
    // available" and plays the error sound, but the text is not red.
    const HintMessage some = singles_message(language, 7);
    EXPECT_EQ(some.text, " 7  'Naked Single' ...");
    EXPECT_EQ(some.sound, Sound::Default);
    EXPECT_EQ(some.help_context, "naked_single");
    const HintMessage none = singles_message(language, 0);
    EXPECT_EQ(none.text, " 'Naked Single' ...   No hint available.");
    EXPECT_EQ(none.sound, Sound::Error);
    EXPECT_FALSE(none.red);
}

TEST_F(HintTexts, TheSolveNextMenuOffersTheStepAndTheSingles) {
    // One string holds the menu items joined by "|", with "-" as its own item between the two.
    EXPECT_EQ(solve_next_menu_text(language), "Solve next step|-|'Naked Single' ...");
}

}  // namespace
}  // namespace app
