/*
 * Tests small text helpers: filling the first %s placeholder, reading a leading integer,
 * formatting hundredths of a second as hours, minutes and seconds, and trimming trailing spaces.
 */
#include "dialogs/text_utilities.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

TEST(ReplaceFirstPlaceholder, PercentSignsOtherThanTheFirstPlaceholderAreText) {
    EXPECT_EQ(replace_first_placeholder("L\xF8st 100% sikkert: %s", "12 ms"),
              "L\xF8st 100% sikkert: 12 ms");
    // The value is inserted once and not scanned again, so a value of "%s" stays literal. The %n
    // and %d before the placeholder, and the later %s, are kept as text.
    EXPECT_EQ(replace_first_placeholder("%n%d %s %s", "%s"), "%n%d %s %s");
    EXPECT_EQ(replace_first_placeholder("no placeholder %", "x"), std::nullopt);
    EXPECT_EQ(replace_first_placeholder("%s", ""), "");
}

// Leading blanks and a sign are accepted and reading stops at the first non-digit. Overflow
// saturates at 2147483647, and input without a digit gives nullopt.
TEST(LeadingInteger, ReadsLikeAProfileNumber) {
    EXPECT_EQ(leading_integer("2"), 2);
    EXPECT_EQ(leading_integer("  -7x"), -7);
    EXPECT_EQ(leading_integer("+12 "), 12);
    EXPECT_EQ(leading_integer("99999999999999999999"), 2147483647);
    EXPECT_EQ(leading_integer("francais"), std::nullopt);
    EXPECT_EQ(leading_integer(""), std::nullopt);
    EXPECT_EQ(leading_integer("-"), std::nullopt);
}

TEST(FormatHundredths, ShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(format_hundredths(0), "0:00:00");
    // 18799 hundredths is 187.99 s, truncated to 3 min 7 s. Hours pass 24 unchanged, and negative
    // input shows as zero.
    EXPECT_EQ(format_hundredths(18'799), "0:03:07");
    EXPECT_EQ(format_hundredths(360'000 * 26 + 6'100), "26:01:01");
    EXPECT_EQ(format_hundredths(-5), "0:00:00");
}

TEST(TrimTrailingBlanks, KeepsLeadingBlanksAndTabs) {
    EXPECT_EQ(trim_trailing_blanks(" a b  "), " a b");
    // Only spaces are trimmed; a trailing tab stays.
    EXPECT_EQ(trim_trailing_blanks("a\t"), "a\t");
    EXPECT_EQ(trim_trailing_blanks("   "), "");
}

}  // namespace
}  // namespace dialogs
