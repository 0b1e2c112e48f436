/*
 * Tests the splitting and trimming steps of board/text_lines on small hand-made texts. split_lines
 * breaks text into lines and counts values, digits and letters. remove_duplicate_borders,
 * trim_lines and trim_columns then each cut a list of TextLine down toward nine lines of nine
 * characters. The helpers build that list by passing each string through split_lines on its own,
 * so every line is normalised the way split_lines does it.
 */
#include "board/text_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

const board::ValueChars kChars({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'});

// Each text is split alone and only its first line is kept; lines.at(0) throws if a text yields no
// line.
std::vector<board::TextLine> lines_of(std::vector<std::string> texts) {
    std::vector<board::TextLine> lines;
    for (auto& text : texts) {
        const board::TextLines split = board::split_lines(text, kChars, 0);
        lines.push_back(split.lines.at(0));
    }
    return lines;
}

std::vector<std::string> texts(const std::vector<board::TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(line.text);
    return out;
}

TEST(TextLines, SplitsAtLineBreaksAndNulCountingValues) {
    // Leading and blank lines are dropped and the NUL ends a line like a line break, leaving two
    // lines, upper-cased and with the tab as a space. start 2 is the offset just past the first
    // CRLF. A, B and 1 count as values but J and '.' do not. The digits are 1 and 0, and the
    // letters only A and B, since J and X are not among kChars.
    const auto split = board::split_lines("\r\nab\tj1.\r\n\r\n\0x0"s, kChars, 0);
    ASSERT_EQ(split.lines.size(), 2u);
    EXPECT_EQ(split.lines[0].text, "AB J1.");
    EXPECT_EQ(split.lines[0].start, 2u);
    EXPECT_EQ(split.lines[0].values, 3);
    EXPECT_EQ(split.lines[1].text, "X0");
    EXPECT_EQ(split.digits, 2);
    EXPECT_EQ(split.letters, 2);
}

TEST(TextLines, ReferenceLengthFollowsOnlyTheFirstSevenLines) {
    // Five of the first seven lines are one character long and the expected reference length is 1;
    // the eighth line, five long, does not change it.
    const auto split = board::split_lines("abc\n12\n1\n1\n1\n1\n1\n12345\n", kChars, 0);
    EXPECT_EQ(split.reference_length, 1);
    EXPECT_EQ(split.lead_in, 2);
}

// It stops as soon as nine lines are left, before the first border goes.
TEST(TextLines, DuplicateRemovalDeletesBordersButNotEmptyRows) {
    board::TextLines text;
    text.lines = lines_of({"Caption", "+---+", "|...|", "|   |", "+---+", "|...|", "|   |", "+---+",
                           "|1..|", "+---+", "|.2.|", "|..3|"});
    // The second, third and fourth borders go, turning twelve lines into nine, while the repeated
    // empty rows stay; the caption comes back upper-cased from split_lines.
    board::remove_duplicate_borders(text);
    EXPECT_EQ(texts(text.lines),
              (std::vector<std::string>{"CAPTION", "+---+", "|...|", "|   |", "|...|", "|   |",
                                        "|1..|", "|.2.|", "|..3|"}));
}

TEST(TextLines, LineTrimmingFollowsTheRulePerCount) {
    struct Case {
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // v is a line holding a value, e one holding none.
    const std::string v = "1";
    const std::string e = "-";
    const Case cases[] = {
        // Ten lines: the empty last line goes first.
        {{v, v, v, v, v, v, v, v, e, e}, {v, v, v, v, v, v, v, v, e}},
        // Eleven with values at the end: lines 8 and 4 are separators.
        {{v, v, v, e, v, v, v, e, v, "2", "3"}, {v, v, v, v, v, v, v, "2", "3"}},
        // Thirteen with an empty frame: 13 and 1, then 8 and 4 as eleven.
        {{e, v, v, v, e, v, v, v, e, v, v, v, e}, {v, v, v, v, v, v, v, v, v}},
    };
    for (const Case& c : cases) {
        auto lines = lines_of(c.in);
        board::trim_lines(lines);
        EXPECT_EQ(texts(lines), c.out);
    }
}

TEST(TextLines, ColumnTrimmingKeepsEmptyOuterColumnsOfAFrame) {
    auto lines = lines_of({"|.1.|...|...|", "|...|.2.|...|", "|...|...|.3.|"});
    int reference = 13;
    // The four pipes go and the dots in the outer columns stay, so the reference length drops from
    // 13 to 9.
    board::trim_columns(lines, reference);
    EXPECT_EQ(reference, 9);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{".1.......", "....2....", ".......3."}));
}

TEST(TextLines, ColumnTrimmingTakesExactlyNineDigitPositions) {
    auto lines = lines_of({" 1 2 3 4 5 6 7 8 9 "});
    int reference = 19;
    // The nine digits stand at odd positions 1 to 17 of a 19-character line, and only they are
    // kept.
    board::trim_columns(lines, reference);
    EXPECT_EQ(reference, 9);
    EXPECT_EQ(lines[0].text, "123456789");
}

}  // namespace
