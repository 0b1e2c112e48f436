/*
 * These tests cover parse_language_text, which fills a LoadedTexts slot per LangKey from
 * "key=value" lines and leaves a slot empty when no line set it. They also cover
 * probe_language_text, which reads only LangID and Language without expanding escapes. The cases
 * pin down the line format, which lines count as comments, and the length and character limits
 * that stop reading for the rest of the file.
 */
#include "dialogs/language_file_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace dialogs {
namespace {

// The printer lets gtest name a failing case by its name field rather than by its bytes.
struct ParseCase {
    const char* name;
    std::string file;
    LangKey key;
    std::optional<std::string> expected;  // nothing: the key was not read
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << c.name;
}

// The file is a local copy that lives until the found value has been made into a std::string. An
// unset slot comes back as nullopt, which is different from an empty value.
std::optional<std::string> parsed(std::string file, LangKey key) {
    LoadedTexts texts{};
    parse_language_text(file, texts);
    if (!texts[key_index(key)]) return std::nullopt;
    return std::string(*texts[key_index(key)]);
}

// A line of 40 characters without '=' stops the reading, while a short line such as "just words"
// is only skipped.
const std::string kLongProse(40, 'x');

class LanguageFileLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LanguageFileLine, ReadsTheValueTheFormatDefines) {
    EXPECT_EQ(parsed(GetParam().file, GetParam().key), GetParam().expected);
}

// The value starts after the first '=', keeps its blanks and loses the line ending. Keys match in
// any case and are read only from column 1. The limits are: '=' by column 32 (five key letters and
// 26 blanks), lines up to 1024 characters and comments up to 2000. Crossing a limit ends reading,
// and a NUL ends it too.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageFileLine,
    ::testing::Values(
        ParseCase{"padded key", "BtnOk                = Ok \r\n", LangKey::BtnOk, " Ok "},
        ParseCase{"no blanks, lower case", "btnok=Fine\n", LangKey::BtnOk, "Fine"},
        ParseCase{"tab before equals", "BtnOk\t\t=Fine", LangKey::BtnOk, "Fine"},
        ParseCase{"text between key and equals ignored", "BtnOk junk=Fine", LangKey::BtnOk, "Fine"},
        ParseCase{"further equals belong to value", "BtnOk=a=b", LangKey::BtnOk, "a=b"},
        ParseCase{"empty value", "BtnOk=\r\n", LangKey::BtnOk, ""},
        ParseCase{"escape becomes CR LF", "Completed=a\\nb\\n", LangKey::Completed, "a\r\nb\r\n"},
        ParseCase{"backslash alone stays", "BtnOk=a\\b\\", LangKey::BtnOk, "a\\b\\"},
        ParseCase{"lone CR ends a line", "BtnOk=a\rBtnNo=b", LangKey::BtnNo, "b"},
        ParseCase{"later line wins", "BtnOk=a\nBTNOK=b\n", LangKey::BtnOk, "b"},
        ParseCase{"indented key ignored", "  BtnOk=a\n", LangKey::BtnOk, std::nullopt},
        ParseCase{"comment with slashes", "// BtnOk=a\n", LangKey::BtnOk, std::nullopt},
        ParseCase{"comment with semicolon", "; BtnOk=a\n", LangKey::BtnOk, std::nullopt},
        ParseCase{"slash in key part makes a comment", "Btn/Ok=a\n", LangKey::BtnOk, std::nullopt},
        ParseCase{"slash in value is text", "BtnOk=a/b;c\n", LangKey::BtnOk, "a/b;c"},
        ParseCase{"unknown key skipped", "NoSuchKey=a\nBtnOk=b\n", LangKey::BtnOk, "b"},
        ParseCase{"short line without equals ignored", "just words\nBtnOk=b\n", LangKey::BtnOk,
                  "b"},
        ParseCase{"40 characters of prose end reading", "BtnNo=n\n" + kLongProse + "\nBtnOk=b\n",
                  LangKey::BtnOk, std::nullopt},
        ParseCase{"keys above the prose stay", "BtnNo=n\n" + kLongProse + "\nBtnOk=b\n",
                  LangKey::BtnNo, "n"},
        ParseCase{"1100-character line ends reading",
                  "BtnNo=n\nBtnCancel=" + std::string(1090, 'v') + "\nBtnOk=b\n", LangKey::BtnOk,
                  std::nullopt},
        ParseCase{"text line of 1024 characters is fine",
                  "BtnCancel=" + std::string(1014, 'v') + "\nBtnOk=b\n", LangKey::BtnOk, "b"},
        ParseCase{"comment of 2000 characters is fine",
                  "//" + std::string(1998, 'c') + "\nBtnOk=b\n", LangKey::BtnOk, "b"},
        ParseCase{"comment of 2001 characters ends reading",
                  "//" + std::string(1999, 'c') + "\nBtnOk=b\n", LangKey::BtnOk, std::nullopt},
        ParseCase{"equals in column 32 is fine", "BtnOk" + std::string(26, ' ') + "=b",
                  LangKey::BtnOk, "b"},
        ParseCase{"equals beyond column 32 ends reading", "BtnOk" + std::string(27, ' ') + "=b",
                  LangKey::BtnOk, std::nullopt},
        ParseCase{"NUL ends the text", std::string("BtnNo=n\0BtnOk=b\n", 16), LangKey::BtnOk,
                  std::nullopt},
        ParseCase{"NUL ends the value", std::string("BtnOk=ab\0cd", 11), LangKey::BtnOk, "ab"},
        ParseCase{"UTF-8 byte-order mark spoils the first key",
                  "\xEF\xBB\xBF"
                  "BtnOk=a\n",
                  LangKey::BtnOk, std::nullopt},
        ParseCase{"line after a byte-order mark works",
                  "\xEF\xBB\xBF"
                  "BtnOk=a\nBtnNo=N\xC3\xA6i\n",
                  LangKey::BtnNo, "N\xC3\xA6i"},
        ParseCase{"code-page letters pass through", "BtnNo=L\xF8s", LangKey::BtnNo, "L\xF8s"}));

// The probe stops once both keys have been seen, so the second LangID=xx is never read.
TEST(ProbeLanguageText, ReadsLangIdAndLanguageUntilBothWereSeen) {
    const LanguageProbe probe =
        probe_language_text("// French\r\nLangID=fr\r\nLanguage=Francais\r\nLangID=xx\r\n");
    EXPECT_EQ(probe.lang_id, "fr");
    EXPECT_EQ(probe.language, "Francais");
}

// Each key is used if found alone. lang_id is cut to 20 characters and language to 256.
TEST(ProbeLanguageText, UsesWhatItFindsAndCutsLongValues) {
    const LanguageProbe only_id = probe_language_text("LangID=" + std::string(30, 'i'));
    EXPECT_EQ(only_id.lang_id, std::string(20, 'i'));
    EXPECT_EQ(only_id.language, std::nullopt);

    const LanguageProbe only_name = probe_language_text("Language=" + std::string(300, 'n'));
    EXPECT_EQ(only_name.language, std::string(256, 'n'));
    EXPECT_EQ(only_name.lang_id, std::nullopt);
}

// Unlike parse_language_text, the probe leaves "\n" escapes as written.
TEST(ProbeLanguageText, LeavesTheTextUntouchedByEscapes) {
    const LanguageProbe probe = probe_language_text("Language=Two\\nLines");
    EXPECT_EQ(probe.language, "Two\\nLines");
}

}  // namespace
}  // namespace dialogs
