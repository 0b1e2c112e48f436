// The information text, byte for byte, from hand-made statistics.
#include "dialogs/puzzle_information_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/dialogs/language_test_support.h"

namespace {

// Value-initialised, so every technique counter starts at zero and only the ones a case sets
// appear in the text.
engine::SolveStats stats_of(int solutions, int rating = 0) {
    engine::SolveStats stats{};
    stats.solutions = solutions;
    stats.rating = rating;
    return stats;
}

struct InformationCase {
    const char* name;
    engine::SolveStats stats;
    int filled;
    std::string text;
};

class PuzzleInformationTextTest : public testing::Test {
  protected:
    PuzzleInformationTextTest() {
        language_.InitLanguages(true);
        language_.SelectLanguage(2);  // English
    }
    // harness_ is declared first because language_ is built from it, and members are initialised
    // in declaration order.
    dialogs::testing::LanguageHarness harness_;
    dialogs::LanguageModule language_{harness_.make()};
};

TEST_F(PuzzleInformationTextTest, BuildsEachLineInItsPlace) {
    engine::SolveStats singles = stats_of(1, 1);
    singles.naked_single = 12;
    singles.hidden_single = 39;
    // The names of ratings 6 and 8 are fetched from the language in the expected texts rather than
    // written out.
    engine::SolveStats wing_and_fish = stats_of(1, 6);
    wing_and_fish.jellyfish = 1;  // held before xy_wing, listed after it
    wing_and_fish.xy_wing = 2;
    engine::SolveStats guessed = stats_of(1, 8);
    guessed.naked_single = 3;
    guessed.guesses = 4;
    // Each line starts with CRLF and two spaces. The rating name follows the count only when there
    // is exactly one solution, and more than 100 prints as ' > 100'. Only nonzero techniques are
    // listed, guesses get their own 'No hints' block, and the last line shows the filled fields
    // out of 81.
    const InformationCase cases[] = {
        {"two solutions", stats_of(2), 24, "\r\n  Found solutions: 2\r\n\r\n  Fields\t24 (81)"},
        {"over a hundred", stats_of(101), 17,
         "\r\n  Found solutions:  > 100\r\n\r\n  Fields\t17 (81)"},
        {"no solution", stats_of(0), 81, "\r\n  Found solutions: 0\r\n\r\n  Fields\t81 (81)"},
        {"singles only", singles, 30,
         "\r\n  Found solutions: 1\t'Very Easy'\r\n"
         "\r\n  'Naked Single'\t12\r\n  'Hidden Single'\t39"
         "\r\n\r\n  Fields\t30 (81)"},
        {"xy_wing before jellyfish", wing_and_fish, 25,
         "\r\n  Found solutions: 1\t'" + language_.GetLangText(dialogs::LangKey::ItemNewPuzzle6) +
             "'\r\n\r\n  'XY-Wing'\t2\r\n  'Jellyfish'\t1\r\n\r\n  Fields\t25 (81)"},
        {"guesses", guessed, 21,
         "\r\n  Found solutions: 1\t'" + language_.GetLangText(dialogs::LangKey::ItemNewPuzzle8) +
             "'\r\n\r\n  'Naked Single'\t3\r\n\r\n  'No hints'\t4\r\n\r\n  Fields\t21 (81)"},
    };
    for (const InformationCase& c : cases)
        EXPECT_EQ(dialogs::puzzle_information_text(language_, c.stats, c.filled), c.text) << c.name;
}

// Every counter is set and four technique names get 120-character translations, so the full text
// cannot fit within kInformationTextLimit and the cut must happen.
TEST(PuzzleInformationText, ALongTranslationIsCutAtTheTextsLimit) {
    engine::SolveStats every = stats_of(1, 8);
    every.naked_single = every.hidden_single = every.naked_pairs = every.hidden_pairs = 1;
    every.locked_candidates = every.naked_triples = every.hidden_triples = every.naked_quads = 1;
    every.hidden_quads = every.x_wing = every.swordfish = every.jellyfish = every.xy_wing = 1;
    every.colors = every.multicolors = every.guesses = 1;
    dialogs::testing::LanguageHarness harness;
    std::string file = "LangID=xx\r\n";
    for (const char* key : {"naked_single", "hidden_single", "naked_pairs", "hidden_pairs"})
        file += std::string(key) + "=" + std::string(120, 'x') + "\r\n";
    harness.folder.write("Long.lng", file);
    dialogs::LanguageModule language = harness.make();
    // InitLanguages must report 4, and the written file is then selected as language 4.
    ASSERT_EQ(language.InitLanguages(true), 4);
    language.SelectLanguage(4);
    // Confirms the long translation is loaded whole, so any shortening below comes from the
    // information text itself.
    ASSERT_EQ(language.GetLangText(dialogs::LangKey::naked_pairs), std::string(120, 'x'));

    const std::string text = dialogs::puzzle_information_text(language, every, 20);
    EXPECT_EQ(text.size(), dialogs::kInformationTextLimit);
    EXPECT_EQ(text.find("Fields"), std::string::npos);  // what does not fit is left out
}

}  // namespace
