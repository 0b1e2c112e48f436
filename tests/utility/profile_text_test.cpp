/*
 * Tests for the profile text helpers. profile_lookup reads a value from INI-style text by section
 * and key. profile_with_value returns an edited copy with one value set, or nullopt when a name or
 * value could not be read back. profile_without_key drops every line of a key. The tables pin the
 * reading rules, the rule that only the line concerned changes, and that the line endings in use
 * are kept. A round-trip test checks that any value written reads back unchanged and leaves other
 * sections alone.
 */
#include "utility/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using utility::profile_lookup;
using utility::profile_with_value;
using utility::profile_without_key;

// One lookup expectation for key in section; expected is nullopt when the key must not be found,
// and an empty string when it is present with nothing after '='.
struct LookupCase {
    std::string name;
    std::string text;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

TEST(ProfileLookup, FollowsProfileRulesOnOrdinaryAndOddTexts) {
    // A value of 200000 bytes, so a line of that length must come back in full.
    const std::string long_value(200000, 'x');
    // Names match case-insensitively for ASCII only; blanks around names and values are trimmed;
    // one pair of matching quotes is stripped; the first duplicate key wins; a later section of
    // the same name is still searched; '[S' without ']' still opens S; a CR not followed by LF
    // does not end the line.
    const std::vector<LookupCase> cases = {
        {"plain", "[S]\nK=v\n", "S", "K", "v"},
        {"case of names", "[App Paths]\nPATH=v\n", "app paths", "Path", "v"},
        {"blanks around", "  [ S ]  \n\t K \t=  v w  \n", "S", "K", "v w"},
        {"double quotes", "[S]\nK=\" v \"\n", "S", "K", " v "},
        {"single quotes", "[S]\nK='v'\n", "S", "K", "v"},
        {"lone quote kept", "[S]\nK=\"v\n", "S", "K", "\"v"},
        {"empty value is present", "[S]\nK=\n", "S", "K", ""},
        {"equals in value", "[S]\nK=a=b\n", "S", "K", "a=b"},
        {"missing key", "[S]\nA=1\n", "S", "K", std::nullopt},
        {"missing section", "[T]\nK=1\n", "S", "K", std::nullopt},
        {"key of another section", "[S]\n[T]\nK=1\n", "S", "K", std::nullopt},
        {"key before any section", "K=1\n[S]\n", "S", "K", std::nullopt},
        {"comment line", "[S]\n; K=1\n", "S", "K", std::nullopt},
        {"line without equals", "[S]\nK\nK=2\n", "S", "K", "2"},
        {"CR LF", "[S]\r\nK=v\r\n", "S", "K", "v"},
        {"no final line break", "[S]\nK=v", "S", "K", "v"},
        {"stray CR", "[S]\rK=v\n", "S", "K", std::nullopt},
        {"byte order mark", "\xEF\xBB\xBF[S]\nK=v\n", "S", "K", "v"},
        {"duplicate key: first wins", "[S]\nK=1\nK=2\n", "S", "K", "1"},
        {"duplicate section read too", "[S]\nA=1\n[T]\n[S]\nK=2\n", "S", "K", "2"},
        {"blank section", "[]\nK=1\n[S]\nK=2\n", "S", "K", "2"},
        {"header without bracket", "[S\nK=1\n", "S", "K", "1"},
        {"bytes above 127", "[S\xE6]\nK\xF8=\xC5\xFF\n", "S\xE6", "K\xF8", "\xC5\xFF"},
        {"no case folding above 127", "[S]\nK\xC5=1\n", "S", "K\xE5", std::nullopt},
        {"NUL in value", std::string("[S]\nK=a\0b\n", 10), "S", "K", std::string("a\0b", 3)},
        {"very long line", "[S]\nK=" + long_value + "\n", "S", "K", long_value},
        {"empty text", "", "S", "K", std::nullopt},
    };
    // Each case carries its name into the failure message, so a failing row is identified without
    // stopping the others.
    for (const LookupCase& c : cases)
        EXPECT_EQ(profile_lookup(c.text, c.section, c.key), c.expected) << c.name;
}

// Refused section names: empty, holding ']', a line break or NUL, or starting with a blank.
// Refused keys: empty, holding '=', CR or NUL, or starting with '[', ';' or a blank.
TEST(ProfileNames, RefuseWhatCouldNotBeReadBack) {
    for (const std::string& section :
         std::vector<std::string>{"", "a]b", "a\nb", " a", std::string("a\0b", 3)})
        EXPECT_FALSE(utility::is_valid_section_name(section)) << section;
    for (const std::string& key :
         std::vector<std::string>{"", "a=b", "[a", ";a", "a\r", " a", std::string("a\0", 2)})
        EXPECT_FALSE(utility::is_valid_key_name(key)) << key;
    // A value holding a line break or NUL is refused, and profile_with_value reports any refusal
    // by returning nullopt instead of text.
    for (const std::string& value : std::vector<std::string>{"a\nb", "a\r", std::string("\0", 1)})
        EXPECT_FALSE(profile_with_value("", "S", "K", value)) << value;
    EXPECT_FALSE(profile_with_value("", "S]", "K", "v"));
    EXPECT_FALSE(profile_with_value("", "S", "K=", "v"));
    // An empty key is never found, even where a line starts with '='.
    EXPECT_FALSE(profile_lookup("[S]\n=v\n", "S", ""));
}

// One edit expectation: before is the text given and after is the exact text expected back; value
// is unused by the removal test.
struct WriteCase {
    std::string name;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

// A rewrite keeps the line's indent, the spacing around '=' and its own line ending, but drops
// trailing blanks and quotes no longer needed. An equal value leaves the line untouched. A new key
// goes right after the last key line of the first matching section, before blank lines and
// comments. A new section goes at the end in the text's line-ending style. Values with outer
// blanks or quotes are written in double quotes.
TEST(ProfileWrite, ChangesOnlyTheLineConcerned) {
    const std::vector<WriteCase> cases = {
        {"rewrite keeps spacing and ending", "; note\r\n[S]\r\nA=1\r\n  K = old  \r\nB=2\r\n", "s",
         "k", "new", "; note\r\n[S]\r\nA=1\r\n  K = new\r\nB=2\r\n"},
        {"same value keeps the line", "[S]\nK = 'v'  \n", "S", "K", "v", "[S]\nK = 'v'  \n"},
        {"rewrite quoted", "[S]\nK=\"a b\" \n", "S", "K", "c", "[S]\nK=c\n"},
        {"rewrite last line without break", "[S]\nK=1", "S", "K", "2", "[S]\nK=2"},
        {"rewrite first of duplicates", "[S]\nK=1\nK=2\n", "S", "K", "3", "[S]\nK=3\nK=2\n"},
        {"rewrite in later duplicate section", "[S]\nA=1\n[S]\nK=1\n", "S", "K", "2",
         "[S]\nA=1\n[S]\nK=2\n"},
        {"append after last key", "[S]\nA=1\n\n; next\n[T]\nB=2\n", "S", "K", "v",
         "[S]\nA=1\nK=v\n\n; next\n[T]\nB=2\n"},
        {"append after bare header", "[S]\n; c\n[T]\n", "S", "K", "v", "[S]\nK=v\n; c\n[T]\n"},
        {"append to first of duplicate sections", "[S]\nA=1\n[S]\nB=2\n", "S", "K", "v",
         "[S]\nA=1\nK=v\n[S]\nB=2\n"},
        {"append at end without break", "[S]\nA=1", "S", "K", "v", "[S]\nA=1\nK=v\n"},
        {"append keeps CR LF", "[S]\r\nA=1\r\n", "S", "K", "v", "[S]\r\nA=1\r\nK=v\r\n"},
        {"new section", "[T]\nB=2\n", "S", "K", "v", "[T]\nB=2\n[S]\nK=v\n"},
        {"new section CR LF, no break", "[T]\r\nB=2", "S", "K", "v",
         "[T]\r\nB=2\r\n[S]\r\nK=v\r\n"},
        {"new file", "", "S", "K", "v", "[S]\nK=v\n"},
        {"blanks kept by quotes", "[S]\nK=1\n", "S", "K", " v ", "[S]\nK=\" v \"\n"},
        {"quotes kept by quotes", "", "S", "K", "'v'", "[S]\nK=\"'v'\"\n"},
        {"bytes above 127", "\xC5=\xFF\n[S]\n", "S", "K", "\xE6\xF8",
         "\xC5=\xFF\n[S]\nK=\xE6\xF8\n"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(profile_with_value(c.before, c.section, c.key, c.value), c.after) << c.name;
}

// Every starting text, including one ending in a stray '[S' header, is combined with every value,
// even ones that look like comments, headers or quoted text.
TEST(ProfileWrite, ReadsBackWhatWasWrittenWhateverTheValue) {
    const std::vector<std::string> texts = {
        "", "[S]\nK=old\n", "[s]\r\nk = 'old'\r\n", "[T]\nK=1", "[S]\nK=1\n[S]\nK=2\n", "junk\n[S"};
    const std::vector<std::string> values = {"",      "v",     " v",  "v ",   "\"v\"",  "'",
                                             "a=b;c", "; not", "[x]", "\xFF", "\"a\" b"};
    for (const std::string& text : texts)
        for (const std::string& value : values) {
            const std::optional<std::string> edited = profile_with_value(text, "S", "K", value);
            // The test stops at the first refused edit, since the lookups below dereference the
            // result.
            ASSERT_TRUE(edited);
            EXPECT_EQ(profile_lookup(*edited, "S", "K"), value) << text << " / " << value;
            // The edit must reach no other section: K in T reads the same before and after.
            EXPECT_EQ(profile_lookup(*edited, "T", "K"), profile_lookup(text, "T", "K"));
        }
}

// Every line of the key is dropped in each section of that name, matched case-insensitively and
// with blanks around the key. A missing key, a look-alike comment or an invalid name leaves the
// text as it was.
TEST(ProfileRemove, RemovesEveryLineOfTheKeyAndNothingElse) {
    const std::vector<WriteCase> cases = {
        {"middle line", "[S]\r\nA=1\r\nK=2\r\nB=3\r\n", "S", "k", "", "[S]\r\nA=1\r\nB=3\r\n"},
        {"duplicates", "[S]\nK=1\n[T]\nK=9\n[s]\n K =2\n", "S", "K", "", "[S]\n[T]\nK=9\n[s]\n"},
        {"last line without break", "[S]\nA=1\nK=2", "S", "K", "", "[S]\nA=1\n"},
        {"missing key", "[S]\nA=1", "S", "K", "", "[S]\nA=1"},
        {"comment looks alike", "[S]\n;K=1\n", "S", "K", "", "[S]\n;K=1\n"},
        {"invalid name", "[S]\nK=1\n", "S", "", "", "[S]\nK=1\n"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(profile_without_key(c.before, c.section, c.key), c.after) << c.name;
}

}  // namespace
