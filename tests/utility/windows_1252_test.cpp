/*
 * Tests for conversion between Windows-1252 bytes and UTF-8 and for the code page's case mapping.
 * Every nonzero byte survives a round trip, text the code page cannot hold or malformed UTF-8
 * gives nullopt, and lower and upper case undo each other.
 */
#include "utility/windows_1252.h"

#include <gtest/gtest.h>

namespace utility {
namespace {

TEST(Windows1252, EveryByteSurvivesTheWayThroughUtf8) {
    // The loop covers bytes 1 through 255; byte 0 is left out.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string original(1, static_cast<char>(byte));
        EXPECT_EQ(utf8_to_windows_1252(windows_1252_to_utf8(original)), original) << byte;
    }
}

TEST(Windows1252, ConvertsTheLettersOfTheBuiltInLanguages) {
    EXPECT_EQ(utf8_to_windows_1252("äöüÖÜß åøÅ €"), "\xE4\xF6\xFC\xD6\xDC\xDF \xE5\xF8\xC5 \x80");
    EXPECT_EQ(windows_1252_to_utf8("\x93\xE6\x94"), "“æ”");
}

TEST(Windows1252, RejectsTextItCannotShow) {
    EXPECT_EQ(utf8_to_windows_1252("日本"), std::nullopt);
    EXPECT_EQ(utf8_to_windows_1252("\xC3"), std::nullopt);          // cut sequence
    EXPECT_EQ(utf8_to_windows_1252("\xC0\xAF"), std::nullopt);      // overlong "/"
    EXPECT_EQ(utf8_to_windows_1252("\xED\xA0\x80"), std::nullopt);  // surrogate
    // Input must be UTF-8, so a lone code-page byte is a cut sequence and is refused.
    EXPECT_EQ(utf8_to_windows_1252("\xE4"), std::nullopt);          // already code page
}

TEST(Windows1252, LowerCaseCoversAccentedCapitals) {
    EXPECT_EQ(to_lower_1252("DEUTSCH \xC5\xD8\xC6 \xD7 \x8A\x9F"),
              "deutsch \xE5\xF8\xE6 \xD7 \x9A\xFF");
}

// Every byte that has a lower case comes back from it by upper case; × ÷ ß
// keep their byte.
TEST(Windows1252, UpperCaseUndoesLowerCase) {
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // Only bytes that lower case changes are checked for the round trip; fixed bytes are
        // tested separately below.
        if (lower_1252(c) != c) {
            EXPECT_EQ(upper_1252(lower_1252(c)), c) << byte;
        }
    }
    for (const char c : std::string_view("\xD7\xF7\xDF\xB5 1?")) EXPECT_EQ(upper_1252(c), c);
    EXPECT_EQ(upper_1252('\xE4'), '\xC4');  // ä
    EXPECT_EQ(upper_1252('\xE5'), '\xC5');  // å
}

}  // namespace
}  // namespace utility
