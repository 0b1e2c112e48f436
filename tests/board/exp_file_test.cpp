/*
 * Checks exp_value, which finds a key's value in a named section of INI-like text, and
 * exp_path_of, which names the .exp file beside a template.
 */
#include "board/exp_file.h"

#include <gtest/gtest.h>

namespace {

// Mixes CRLF and LF line ends and puts spaces in a header. It also has a quoted value with a
// trailing space, a commented key, and a repeated key whose first value wins.
constexpr std::string_view kExp =
    "; export to a web page\r\n"
    "[ Options ]\r\n"
    "OpenWithOptions = \"?\" \r\n"
    "Description=Web page\r\n"
    "[Substitutes]\r\n"
    "0=<SPACE>\r\n"
    "; 1=commented\r\n"
    "1=one\r\n"
    "1=second one\r\n"
    "[other]\n"
    "1=other\n";

TEST(ExpFile, FindsKeysBySectionIgnoringCase) {
    EXPECT_EQ(board::exp_value(kExp, "options", "OPENWITHOPTIONS"), "?");
    EXPECT_EQ(board::exp_value(kExp, "Substitutes", "0"), "<SPACE>");
    EXPECT_EQ(board::exp_value(kExp, "Substitutes", "1"), "one");
    EXPECT_EQ(board::exp_value(kExp, "Other", "1"), "other");
    EXPECT_EQ(board::exp_value(kExp, "Substitutes", "2"), std::nullopt);
    EXPECT_EQ(board::exp_value(kExp, "Missing", "1"), std::nullopt);
}

// An unclosed header, an empty key, a line without '=' and empty text all yield no value.
TEST(ExpFile, ToleratesBrokenLines) {
    EXPECT_EQ(
        board::exp_value("[Substitutes\n1=a\n=b\n[Substitutes]\nnoequals\n1", "Substitutes", "1"),
        std::nullopt);
    EXPECT_EQ(board::exp_value("", "a", "b"), std::nullopt);
}

TEST(ExpFile, PathBesideTheTemplate) {
    EXPECT_EQ(board::exp_path_of("/t/TEMPLATE/web.tpl"), "/t/TEMPLATE/web.exp");
    // A dot in a directory name is not an extension, so .exp is appended.
    EXPECT_EQ(board::exp_path_of("/t/my.dir/web"), "/t/my.dir/web.exp");
}

}  // namespace
