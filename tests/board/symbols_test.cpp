/*
 * Checks the nine symbols that stand for the digits: the defaults for each code page, validation
 * of a typed symbol list, fallback letters, padded listings and upper-casing within a character
 * set.
 */
#include "board/symbols.h"

#include <gtest/gtest.h>

namespace {

using board::Symbols;

TEST(Symbols, DefaultsFollowTheCodePageBase) {
    const struct {
        int code_page;
        int first;
    } cases[] = {{1252, 'A'}, {1251, 192}, {1253, 193}, {1255, 224},
                 {1256, 199}, {1250, 'A'}, {0, 'A'}};
    // Each code page gives nine consecutive codes from its base, so 1251 gives 192 to 200, and an
    // unknown page, 0, falls back to A to I.
    for (const auto& c : cases) {
        const Symbols symbols = board::default_symbols(board::charset_of_code_page(c.code_page));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(symbols[i], c.first + i) << "code page " << c.code_page;
    }
}

TEST(Symbols, CheckFindsTheFirstMissingOrRepeatedEntry) {
    const struct {
        std::string_view text;
        int width;
        int result;
    } cases[] = {
        {"ABCDEFGHI", 1, 0},          {"ABACDEFGH", 1, 3},  // the later of the two
        {"AB DEFGHI", 1, 3},          {std::string_view("ABCD\0FGHI", 9), 1, 5},
        {"ABCD\001FGHI", 1, 5},       {"ABCDEFGH", 1, 9},  // the ninth entry is missing
        {"A B C D E F G H I ", 2, 0}, {"A B C A E F G H I ", 2, 4},
        {"AaBCDEFGH", 1, 0},  // case counts
    };
    // The result is the 1-based position of the first entry that repeats an earlier one or is
    // blank, zero or a control code, or 0 when all nine are good. With width 2 each entry is two
    // characters wide, so the A repeated in entry four gives 4.
    for (const auto& c : cases) {
        Symbols out{};
        EXPECT_EQ(board::check_symbol_entries(c.text, c.width, out), c.result) << c.text;
    }
}

TEST(Symbols, MissingSymbolsReadAsTheirDefaultLetter) {
    // A blank entry falls back to the letter A plus its index, so entry 4 reads E, just as an
    // entry left unset does.
    board::KeySequence keys{};
    keys[0] = 'Z';
    keys[4] = ' ';
    const Symbols symbols = board::symbols_of(keys);
    EXPECT_EQ(symbols[0], 'Z');
    EXPECT_EQ(symbols[1], 'B');
    EXPECT_EQ(symbols[4], 'E');
}

TEST(Symbols, EntriesArePaddedToTheirWidth) {
    const Symbols symbols = board::default_symbols(0);
    // The count is capped at nine, and a width of 0 adds no padding.
    EXPECT_EQ(board::symbol_entries(symbols, 3, 2), "A B C ");
    EXPECT_EQ(board::symbol_entries(symbols, 9, 1), "ABCDEFGHI");
    EXPECT_EQ(board::symbol_entries(symbols, 20, 0), "ABCDEFGHI");
}

TEST(Symbols, UpperCaseWithinTheCharacterSet) {
    EXPECT_EQ(board::upper_symbol('q', 0), 'Q');
    EXPECT_EQ(board::upper_symbol(0xE9, 0), 0xC9);    // e acute
    EXPECT_EQ(board::upper_symbol(0xF7, 0), 0xF7);    // division sign stays
    EXPECT_EQ(board::upper_symbol(0xF7, 204), 0xD7);  // Cyrillic che
    EXPECT_EQ(board::upper_symbol(0xE1, 161), 0xE1);  // Greek: only ASCII changes
    EXPECT_EQ(board::upper_symbol('7', 0), '7');
}

}  // namespace
