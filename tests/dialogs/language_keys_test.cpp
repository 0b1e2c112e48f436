/*
 * These tests check the key table: kKeyNames lists every language key in LangKey order, find_key
 * looks a key up by its lower-case name, and kEnglishTexts holds the matching English default for
 * each key index.
 */
#include "dialogs/language_keys.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

// Every index must round-trip: its lower-cased name finds the same key, and lower_key_name gives
// that lower-cased name back.
TEST(LanguageKeys, EveryKeyIsFoundByItsLowerCaseName) {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const auto key = static_cast<LangKey>(i);
        EXPECT_EQ(find_key(utility::to_lower_1252(kKeyNames[i])), key) << kKeyNames[i];
        EXPECT_EQ(lower_key_name(key), utility::to_lower_1252(kKeyNames[i]));
    }
}

// Only an exact lower-case name matches; a prefix or an extended name gives nullopt.
TEST(LanguageKeys, UnknownAndMixedCaseNamesAreNotKeys) {
    EXPECT_EQ(find_key("LangID"), std::nullopt);  // callers lower-case first
    EXPECT_EQ(find_key("langi"), std::nullopt);
    EXPECT_EQ(find_key("langidx"), std::nullopt);
    EXPECT_EQ(find_key(""), std::nullopt);
}

// The English texts keep "\n" as a backslash followed by n, exactly as in a file. Expanding
// escapes is left to the parser.
TEST(LanguageKeys, TableStartsAndEndsAsPublished) {
    ASSERT_EQ(kKeyCount, 132u);
    EXPECT_EQ(kKeyNames.front(), "LangID");
    EXPECT_EQ(kKeyNames[1], "Language");
    EXPECT_EQ(kKeyNames.back(), "please_wait");
    EXPECT_EQ(key_name(LangKey::ItemRestoreCandidates).size(), 21u);
    EXPECT_EQ(kEnglishTexts[key_index(LangKey::BackgroundColors)],
              " Blue | Dark Blue | Brown | Grey");
    EXPECT_EQ(kEnglishTexts[key_index(LangKey::InfoTellAFriend)],
              "Hi.\\n\\nHere is a program to play and solve sudoku-puzzles.\\n\\n"
              "http://www.example.org/redizi ");
}

}  // namespace
}  // namespace dialogs
