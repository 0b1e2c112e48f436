/*
 * Checks the rules that turn message text into five display lines and turn a button mask or
 * caption list into buttons. A parameterised suite passes each text through split_message_lines
 * and then arrange_message_lines, and compares the result with five expected lines. A separate
 * test confirms that the 200-character fixture really has its blanks where the expected split
 * assumes them. The button tests cover the order of mask bits, caption lists with disabled
 * entries, the cap on the button count, and how the default button falls back.
 */
#include "dialogs/message_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dialogs::MessageButton;
using dialogs::MessageLines;

// Builds `count` runs of `length` equal letters joined by single blanks, with letters cycling from
// 'a' modulo 26; words(10, 9) is 10*9 + 9 = 99 characters with blanks at zero-based indexes 9, 19
// ... 89.
std::string words(std::size_t count, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) text += ' ';
        text += std::string(length, static_cast<char>('a' + i % 26));
    }
    return text;
}

// `name` is streamed on failure because the generated test names are only indexes.
struct LinesCase {
    const char* name;
    std::string text;
    MessageLines expected;
};

class MessageLinesTest : public testing::TestWithParam<LinesCase> {};

// The two functions are only tested composed, so only the arranged result of a split is pinned
// down here.
TEST_P(MessageLinesTest, SplitAndArranged) {
    const LinesCase& c = GetParam();
    EXPECT_EQ(dialogs::arrange_message_lines(dialogs::split_message_lines(c.text)), c.expected)
        << c.name;
}

// 100 characters without any blank, so there is nowhere to break it.
const std::string kLong100 = std::string(49, 'x') + std::string(51, 'y');
// 200 characters, blanks every 10: L/3 = 66 finds the blank at 70, and the
// rest of 130 is split again at the blank at 70 of its own.
const std::string kLong200 = words(20, 9) + std::string(1, 'z');

// The short cases show the placement: one line lands in the third slot, two or three lines start
// in the second, four or more start in the first, and a sixth is dropped. Among the long cases,
// words(9, 9) plus six blanks is 95 characters, split at index 49, with the rest's trailing blanks
// trimmed. 300 characters without a blank are cut to 255 and not split further. Test names are the
// case indexes because the case names contain blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageLinesTest,
    testing::Values(
        LinesCase{"short line in the middle", "hello", {"", "", "hello", "", ""}},
        LinesCase{"bar splits", "a|b", {"", "a", "b", "", ""}},
        LinesCase{"three lines", "a|b|c", {"", "a", "b", "c", ""}},
        LinesCase{"four lines from the top", "a|b|c|d", {"a", "b", "c", "d", ""}},
        LinesCase{"six lines keep five", "1|2|3|4|5|6", {"1", "2", "3", "4", "5"}},
        LinesCase{"CR LF is one break", "x\r\ny", {"", "x", "y", "", ""}},
        LinesCase{"lone CR keeps the next character", "x\ry", {"", "x", "y", "", ""}},
        LinesCase{"lone LF", "x\ny", {"", "x", "y", "", ""}},
        LinesCase{"trailing break gives an empty last line", "x|", {"", "x", "", "", ""}},
        LinesCase{"empty text", "", {"", "", "", "", ""}},
        LinesCase{"80 characters stay whole",
                  std::string(80, 'q'),
                  {"", "", std::string(80, 'q'), "", ""}},
        LinesCase{"no blank after the middle: whole", kLong100, {"", "", kLong100, "", ""}},
        LinesCase{"blank before the middle is not used",
                  std::string(40, 'x') + " " + std::string(59, 'y'),
                  {"", "", std::string(40, 'x') + " " + std::string(59, 'y'), "", ""}},
        LinesCase{"long line at the first blank from the middle",
                  words(10, 9),  // 99 characters, blanks at 10, 20 ... 90
                  {"", words(5, 9), "fffffffff ggggggggg hhhhhhhhh iiiiiiiii jjjjjjjjj", "", ""}},
        LinesCase{"blank at exactly the middle position",
                  std::string(44, 'x') + " " + std::string(45, 'y'),
                  {"", std::string(44, 'x'), std::string(45, 'y'), "", ""}},
        LinesCase{"rest with trailing blanks",
                  words(9, 9) + "      ",
                  {"", words(5, 9), "fffffffff ggggggggg hhhhhhhhh iiiiiiiii", "", ""}},
        LinesCase{"200 characters in three lines",
                  kLong200,
                  {"", kLong200.substr(0, 69), kLong200.substr(70, 69), kLong200.substr(140), ""}},
        LinesCase{"lines cut at 255",
                  std::string(300, 'w') + "|b",
                  {"", std::string(255, 'w'), "b", "", ""}}),
    [](const testing::TestParamInfo<LinesCase>& param) { return std::to_string(param.index); });

// Traces the fixture: the search from 65 hits index 69, so the first line is substr(0, 69); the
// rest starts at 70, and its own search from 64 hits 69, which is 139 overall, giving substr(70,
// 69) and substr(140).
TEST(MessageLines, TwoHundredCharacterCaseIsWhatItClaims) {
    ASSERT_EQ(kLong200.size(), 200u);
    EXPECT_EQ(kLong200[69], ' ');
    EXPECT_EQ(kLong200.find(' ', 65), 69u);
    EXPECT_EQ(kLong200.substr(70).find(' ', 64), 69u);  // the rest of 130: middle 65
}

// Each bit from 1 to 64 selects one of seven buttons, always in table order, whatever order the
// bits are written in, and the third field of each button is its bit. The captions supply the
// texts of the first, second, third and seventh buttons. Both 0 and 128, which match no known bit,
// fall back to the first button alone.
TEST(MessageButtons, MaskInTheTablesOrder) {
    const dialogs::MessageCaptions captions{"&Ja", "&Ja!", "&Nei", "&Avbryt"};
    const std::vector<MessageButton> all = {
        {"&Ja", true, 1},         {"&Ja!", true, 2},     {"&Nei", true, 4},    {"&Stop", true, 8},
        {"&Try again", true, 16}, {"&Ignore", true, 32}, {"&Avbryt", true, 64}};
    EXPECT_EQ(dialogs::message_buttons(127, "", captions), all);
    EXPECT_EQ(dialogs::message_buttons(64 | 4 | 2, "", captions),
              (std::vector<MessageButton>{all[1], all[2], all[6]}));
    EXPECT_EQ(dialogs::message_buttons(0, "", captions), std::vector<MessageButton>{all[0]});
    EXPECT_EQ(dialogs::message_buttons(128, "", captions), std::vector<MessageButton>{all[0]});
}

// With a caption list the mask is ignored: 6 is passed, yet three buttons come out. A leading '~'
// marks a button as disabled and is stripped. Ids are 1-based positions, nine captions keep only
// eight buttons, and "~" alone gives one disabled button with an empty text.
TEST(MessageButtons, CaptionListWithDisabledButtonsAndAtMostEight) {
    const dialogs::MessageCaptions captions;
    EXPECT_EQ(dialogs::message_buttons(6, "A|~B|C", captions),
              (std::vector<MessageButton>{{"A", true, 1}, {"B", false, 2}, {"C", true, 3}}));
    const auto nine = dialogs::message_buttons(0, "1|2|3|4|5|6|7|8|9", captions);
    ASSERT_EQ(nine.size(), 8u);
    EXPECT_EQ(nine.back(), (MessageButton{"8", true, 8}));
    EXPECT_EQ(dialogs::message_buttons(0, "~", captions),
              (std::vector<MessageButton>{{"", false, 1}}));
}

// An enabled button whose id matches is chosen. An id of 0, an unknown id (64), or a disabled
// match falls back to the first enabled button: greyed with id 1 gives index 1. When no button is
// enabled the result is 0.
TEST(MessageButtons, DefaultNamesAnEnabledShownButtonOrFallsBack) {
    const std::vector<MessageButton> yes_no = {{"&Yes", true, 2}, {"&No", true, 4}};
    EXPECT_EQ(dialogs::default_button_index(yes_no, 0), 0u);
    EXPECT_EQ(dialogs::default_button_index(yes_no, 4), 1u);
    EXPECT_EQ(dialogs::default_button_index(yes_no, 64), 0u);
    const std::vector<MessageButton> greyed = {{"A", false, 1}, {"B", true, 2}, {"C", true, 3}};
    EXPECT_EQ(dialogs::default_button_index(greyed, 1), 1u);
    EXPECT_EQ(dialogs::default_button_index(greyed, 3), 2u);
    EXPECT_EQ(dialogs::default_button_index({{"A", false, 1}}, 1), 0u);
}

}  // namespace
