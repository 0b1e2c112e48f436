/*
 * Checks ValueText on a table of cases: a cell value, with letter mode on or off and up to nine
 * custom symbols, gives the one-character text a cell shows.
 */
#include "board/value_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int value;
    bool letter_mode;
    const char* symbols;  // KEYSEQUENCE bytes 1-9
    const char* text;
};

TEST(ValueText, DigitAndLetterModeTexts) {
    const Case cases[] = {
        {5, true, "", "E"},  // default symbols
        {5, false, "", "5"},
        {0, true, "", " "},
        {0, false, "", " "},
        {1, true, "QWERTYUIO", "Q"},
        {9, true, "QWERTYUIO", "O"},
        {9, false, "QWERTYUIO", "9"},
        {3, true, "xy zabcde", "C"},     // a blank symbol counts as its default
        {2, true, "x\001zabcdef", "B"},  // so does code 1
        {10, false, "", " "},            // out of range counts as empty
        {200, true, "", " "},
        {-1, false, "", " "},
    };
    for (const Case& c : cases) {
        board::VAL val{};
        board::PUZZLE puzzle{};
        // Copies at most nine bytes and stops at the terminator, so the rest of KEYSEQUENCE stays
        // zero.
        for (int i = 0; c.symbols[i] != '\0' && i < 9; ++i)
            val.KEYSEQUENCE[i] = static_cast<std::uint8_t>(c.symbols[i]);
        // Only the kLetterMode bit of MODUS is set; zero means digit mode.
        puzzle.MODUS = c.letter_mode ? board::kLetterMode : 0;
        EXPECT_EQ(board::ValueText(val, puzzle, c.value), c.text)
            << "value " << c.value << " letter " << c.letter_mode << " symbols " << c.symbols;
    }
}

}  // namespace
