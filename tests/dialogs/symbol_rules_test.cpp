/*
 * Tests the dialog's symbol rules: arrow moves between nine entries laid out three by three, wheel
 * steps through a ring of symbol codes, detection of entries that repeat another's symbol, and
 * which entry the check reports first. A helper builds the fixed-size symbol array from text, so
 * each test can state its inputs as short strings. Most tests walk a table of cases and print the
 * failing input alongside the assertion.
 */
#include "dialogs/symbol_rules.h"

#include <gtest/gtest.h>

#include <string_view>

namespace dialogs {
namespace {

// Copies at most symbols.size() characters; unused places stay zero from value-initialisation, and
// '_' becomes 0 so a blank can sit mid-string. For example, "A_C" gives 'A', 0, 'C', then zeros.
SymbolBytes bytes(std::string_view text) {
    SymbolBytes symbols{};
    for (std::size_t i = 0; i < symbols.size() && i < text.size(); ++i)
        symbols[i] = static_cast<std::uint8_t>(text[i] == '_' ? 0 : text[i]);
    return symbols;
}

// Left and Right step through entry order and stop at the ends (3 Right gives 4, 9 Right stays 9,
// 1 Left stays 1). Down and Up move by three and wrap within the column (8 Down gives 2, 2 Up
// gives 8).
TEST(SymbolRules, ArrowsMoveThroughTheThreeByThreeLayout) {
    struct Case {
        int entry;
        Arrow arrow;
        int expected;
    };
    const Case cases[] = {
        {3, Arrow::Right, 4}, {6, Arrow::Right, 7}, {9, Arrow::Right, 9}, {4, Arrow::Left, 3},
        {1, Arrow::Left, 1},  {2, Arrow::Down, 5},  {8, Arrow::Down, 2},  {7, Arrow::Down, 1},
        {5, Arrow::Up, 2},    {2, Arrow::Up, 8},    {3, Arrow::Up, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entry_after_arrow(c.entry, c.arrow), c.expected)
            << c.entry << " arrow " << static_cast<int>(c.arrow);
}

// For every entry, Down then Up returns to the start, and three Downs do too, so each column is a
// cycle of three.
TEST(SymbolRules, DownAndUpUndoEachOtherEverywhere) {
    for (int entry = 1; entry <= 9; ++entry) {
        EXPECT_EQ(entry_after_arrow(entry_after_arrow(entry, Arrow::Down), Arrow::Up), entry);
        EXPECT_EQ(
            entry_after_arrow(entry_after_arrow(entry_after_arrow(entry, Arrow::Down), Arrow::Down),
                              Arrow::Down),
            entry);
    }
}

// Codes below 33, including 0 and 32, behave as if stepping off the ring's edge: away gives 255
// and towards gives 33. Inside the ring a step is plus or minus one.
TEST(SymbolRules, TheWheelStepsThroughCodes33To255AndWraps) {
    struct Case {
        int code;
        bool towards_user;
        int expected;
    };
    const Case cases[] = {
        {32, false, 255}, {255, true, 33}, {33, false, 255}, {0, false, 255},  {0, true, 33},
        {32, true, 33},   {65, true, 66},  {65, false, 64},  {254, true, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(symbol_after_wheel(static_cast<std::uint8_t>(c.code), c.towards_user), c.expected)
            << c.code << (c.towards_user ? " towards" : " away");
    // A full turn either way comes back: 223 codes in the ring.
    std::uint8_t code = 'A';
    for (int step = 0; step < 223; ++step) code = symbol_after_wheel(code, true);
    EXPECT_EQ(code, 'A');
    for (int step = 0; step < 223; ++step) code = symbol_after_wheel(code, false);
    EXPECT_EQ(code, 'A');
}

// The result is a nine-bit mask with bit i-1 for entry i. "ABCDEFGHA" sets bits 0 and 8;
// "AABBCDEFG" sets bits 0 to 3; blank entries never count as repeats of each other.
TEST(SymbolRules, DuplicatesMarkBothEntriesOfEveryPair) {
    EXPECT_EQ(duplicate_entries(bytes("ABCDEFGHI")), 0);
    EXPECT_EQ(duplicate_entries(bytes("ABCDEFGHA")), 0b100000001);
    EXPECT_EQ(duplicate_entries(bytes("AABBCDEFG")), 0b000001111);
    EXPECT_EQ(duplicate_entries(bytes("A_CDE_GHI")), 0) << "empty entries repeat nothing";
}

// 0 means no failure; otherwise the result is an entry number. A blank, a space or code 1 is
// reported at its own entry. A repeat is reported at its later entry, ordered by the earlier one:
// in "ABBA" entry 1's match at 4 wins over entry 2's at 3. In "A_CDEFGHA", entry 1's match at 9
// wins over the blank at 2.
TEST(SymbolRules, TheCheckNamesTheFirstFailureInEntryOrder) {
    struct Case {
        std::string_view symbols;
        int expected;
    };
    const Case cases[] = {
        {"ABCDEFGHI", 0},  {"ABCDEFGHA", 9}, {"_BCDEFGHI", 1}, {"AB DEFGHI", 3},
        {"AB\1DEFGHI", 3}, {"ABBAEFGHI", 4},  // entry 1's repeat comes before entry 2's
        {"A_CDEFGHA", 9},                     // so does a repeat of entry 1 before a blank 2
        {"ABCDEFGH_", 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(first_bad_symbol(bytes(c.symbols)), c.expected) << c.symbols;
}

}  // namespace
}  // namespace dialogs
