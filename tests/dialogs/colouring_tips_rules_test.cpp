// Typed text to digits and the stored form, the all-pairs rule and the
// singular/plural switch of the colouring-tips window.
#include "dialogs/colouring_tips_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialogs {
namespace {

// The stored form lists each chosen digit once, ascending, each followed by a blank.
struct EntryCase {
    const char* name;
    const char* symbols;  // the board's symbols for 1..9
    const char* typed;
    std::vector<int> digits;  // empty: refused
    const char* stored;
};

// Windows-1252 bytes: ä Ä å Å.
const EntryCase kEntryCases[] = {
    {"digits in any order", "123456789", "5 3 1", {1, 3, 5}, "1 3 5 "},
    {"repeats count once", "123456789", "99 9 2", {2, 9}, "2 9 "},
    {"letters any case and digits", "ABCDEFGHI", "aC3", {1, 3}, "1 3 "},
    {"digits still count in letter mode", "ABCDEFGHI", "9", {9}, "9 "},
    {"code-page letters fold",
     "\xC4\xC5"
     "CDEFGHI",
     "\xE4\xC5",
     {1, 2},
     "1 2 "},
    {"lower-case symbols fold up",
     "\xE4\xE5"
     "cdefghi",
     "\xC4\xE5",
     {1, 2},
     "1 2 "},
    {"blanks around are trimmed", "123456789", "   7   ", {7}, "7 "},
    {"only characters outside", "ABCDEFGHI", "xyz!", {}, ""},
    {"letters without letter mode", "123456789", "abc", {}, ""},
    {"empty entry", "123456789", "", {}, ""},
};

// Symbols that are letters put the form in letter mode. Typed letters match in either case,
// code-page letters included, and digits still count. Input that maps to no digit is refused.
TEST(TipsEntry, MapsTypedTextToDigits) {
    for (const EntryCase& c : kEntryCases) {
        const TipsForm form(c.typed, kTipsRuleAll);
        const auto answer = form.accept(tip_characters(c.symbols));
        if (c.digits.empty()) {
            EXPECT_FALSE(answer.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(answer.has_value()) << c.name;
        EXPECT_EQ(answer->digits, c.digits) << c.name;
        EXPECT_EQ(answer->rule, kTipsRuleAll) << c.name;
        EXPECT_EQ(stored_tips(answer->digits), c.stored) << c.name;
    }
}

// Each digit takes three places: the digit, its symbol, and the lower-case symbol. For "ABCDEFGHI"
// this gives "1Aa2Bb..." and ends with "9Ii".
TEST(TipCharacters, PositionStandsForDigit) {
    const TipCharacters table = tip_characters("ABCDEFGHI");
    EXPECT_EQ(std::string(table.begin(), table.begin() + 6), "1Aa2Bb");
    EXPECT_EQ(std::string(table.end() - 3, table.end()), "9Ii");
}

// Twenty '1's followed by '2' gives only {1}, because the '2' is the 21st character.
TEST(TipsEntry, OnlyTheFirstTwentyCharactersCount) {
    const std::string typed = std::string(20, '1') + "2";
    EXPECT_EQ(TipsForm(typed, kTipsRuleAll).accept(tip_characters("123456789"))->digits,
              std::vector<int>{1});
}

// In letter mode the stored digits are shown as symbols, ascending, so "5 1 3 " gives "A C E ". A
// non-digit entry gives "".
TEST(StoredTips, ShownAsSymbolsInLetterMode) {
    EXPECT_EQ(shown_tips("1 3 5 ", false, "ABCDEFGHI"), "1 3 5 ");
    EXPECT_EQ(shown_tips("5 1 3 ", true, "ABCDEFGHI"), "A C E ");
    EXPECT_EQ(shown_tips("1", true, "ABCDEFGHI"), "A ");
    EXPECT_EQ(shown_tips("x", true, "ABCDEFGHI"), "");
}

// Surrounding blanks are allowed. Zero, six, negatives, empty text, trailing junk and values too
// large to parse all give rule 1.
TEST(StoredTips, RuleOutsideOneToFiveIsOne) {
    const struct {
        const char* text;
        int rule;
    } cases[] = {{"1", 1}, {"3", 3},  {"5", 5}, {" 4 ", 4}, {"0", 1},
                 {"6", 1}, {"-2", 1}, {"", 1},  {"2x", 1},  {"99999999999", 1}};
    for (const auto& c : cases) EXPECT_EQ(stored_rule(c.text), c.rule) << c.text;
}

// The pairs rule disables the entry and answers with all nine digits. The typed text is put aside,
// decides several(), and returns when rule 1 is chosen again; typing while disabled changes
// nothing.
TEST(TipsForm, PairsRulePutsTextAsideAndBack) {
    TipsForm form("", kTipsRuleAll);
    form.choose_rule(kTipsRulePairsAll);
    EXPECT_FALSE(form.entry_enabled());
    const auto answer = form.accept(tip_characters("123456789"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->digits, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(answer->rule, kTipsRulePairsAll);

    TipsForm typed("1 2", 3);
    typed.choose_rule(kTipsRulePairsAll);
    EXPECT_EQ(typed.entry(), "");
    EXPECT_TRUE(typed.several());  // the text put aside decides
    typed.type("9");               // a disabled entry takes nothing
    typed.choose_rule(kTipsRuleAll);
    EXPECT_TRUE(typed.entry_enabled());
    EXPECT_EQ(typed.entry(), "1 2");
}

// Trailing blanks do not count, but leading ones do, so "1   " is singular and " 1" plural.
TEST(TipsForm, SeveralCharactersMakeThePluralTexts) {
    const struct {
        const char* entry;
        bool several;
    } cases[] = {{"", false},   {"1", false}, {"1   ", false}, {"12", true},
                 {"1 2", true}, {" 1", true}, {"Ab", true}};
    for (const auto& c : cases)
        EXPECT_EQ(TipsForm(c.entry, kTipsRuleAll).several(), c.several) << c.entry;
}

// An unknown rule passed to the constructor becomes 1, while choose_rule ignores an unknown rule
// and keeps the current one.
TEST(TipsForm, UnknownRuleIsOne) {
    EXPECT_EQ(TipsForm("1", 7).rule(), kTipsRuleAll);
    TipsForm form("1", 3);
    form.choose_rule(0);
    EXPECT_EQ(form.rule(), 3);
}

}  // namespace
}  // namespace dialogs
