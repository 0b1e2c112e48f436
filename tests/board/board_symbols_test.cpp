/*
 * Tests for the nine symbols used in letter mode. SetSymbols checks a nine-character string and
 * stores it in val.KEYSEQUENCE, symbol_keys gives the key that types each symbol, and keyboard
 * changes, the default and current symbol entries and undo all work on that pair. The fixture
 * tests start from the loaded puzzle; the last test builds its own board.
 */
#include <gtest/gtest.h>

#include "tests/board/board_fixture.h"

namespace {

using board_test::BoardFixture;

class BoardSymbols : public BoardFixture {
  protected:
    void SetUp() override { load(); }
};

TEST_F(BoardSymbols, ARepeatedSymbolFailsWithTheLaterPosition) {
    // A failure returns the 1-based position of the offending character: the second A of
    // "ABACDEFGH" is at 3, and the space in "AB DEFGHI" also fails at 3. A failed call leaves
    // KEYSEQUENCE unchanged.
    EXPECT_EQ(board.SetSymbols("ABACDEFGH"), 3);
    EXPECT_EQ(board.SetSymbols("AB DEFGHI"), 3);
    EXPECT_EQ(val.KEYSEQUENCE[0], 0);  // nothing taken
    EXPECT_EQ(board.SetSymbols("ZYXWVUTSR"), 0);
    EXPECT_EQ(val.KEYSEQUENCE[0], 'Z');
    EXPECT_EQ(board.symbol_keys()[8], 'R');
}

TEST_F(BoardSymbols, SymbolsTypedByTheSameKeyBothLoseIt) {
    // 'a' and 'A' are both typed by the key A, so neither keeps a key, while 'b' keeps B; symbols
    // no key types all end with kNoKey.
    ASSERT_EQ(board.SetSymbols("aAbcdefgh"), 0);
    EXPECT_EQ(board.symbol_keys()[0], board::kNoKey);
    EXPECT_EQ(board.symbol_keys()[1], board::kNoKey);
    EXPECT_EQ(board.symbol_keys()[2], 'B');
    ASSERT_EQ(board.SetSymbols("!@#$%^&*("), 0);  // no key types these
    for (const int key : board.symbol_keys()) EXPECT_EQ(key, board::kNoKey);
}

TEST_F(BoardSymbols, DefaultAndCurrentSymbolEntries) {
    // The same calls with different first arguments give different characters: -1 yields letters,
    // here each followed by a space.
    EXPECT_EQ(board.DefaultSymbols(-1, 2, 3), "A B C ");
    EXPECT_EQ(board.DefaultSymbols(204, 1, 2), "\xC0\xC1");
    ASSERT_EQ(board.SetSymbols("qwertyuio"), 0);
    // CurrentSymbols returns the stored symbols as they are with false and upper-cased with true.
    EXPECT_EQ(board.CurrentSymbols(-1, 1, false), "qwertyuio");
    EXPECT_EQ(board.CurrentSymbols(-1, 1, true), "QWERTYUIO");
    EXPECT_EQ(board.CurrentSymbols(161, 1, false), "\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9");
}

TEST_F(BoardSymbols, ALayoutWithAnotherCodePageReplacesTheSymbols) {
    // A layout whose code page differs sets CHARSET and counts one symbol change, even when no
    // symbol can be replaced.
    view.layout = {.id = 7, .code_page = 1251};
    board.KeyboardChanged();
    EXPECT_EQ(val.CHARSET, 204);
    // The recording keyboard types no Cyrillic letter: nothing is replaced
    // and no symbol keeps a key.
    EXPECT_EQ(val.KEYSEQUENCE[0], 0);
    for (const int key : board.symbol_keys()) EXPECT_EQ(key, board::kNoKey);
    EXPECT_EQ(view.symbol_changes, 2);  // initialisation and this change

    // Back to code page 1252, CHARSET returns to 0 and the letters A onwards come back with their
    // keys.
    view.layout = {.id = 8, .code_page = 1252};
    board.KeyboardChanged();
    EXPECT_EQ(val.CHARSET, 0);
    EXPECT_EQ(val.KEYSEQUENCE[0], 'A');
    EXPECT_EQ(board.symbol_keys()[0], 'A');
    // The same layout id a second time leaves symbol_changes at 3.
    board.KeyboardChanged();  // same layout: nothing to do
    EXPECT_EQ(view.symbol_changes, 3);
}

TEST_F(BoardSymbols, ASymbolFontKeepsItsSymbols) {
    ASSERT_EQ(board.SetSymbols("QWERTYUIO"), 0);
    // With the symbol charset as the view's font set, a layout change keeps the user's symbols,
    // while DefaultSymbols still gives letters.
    view.font_set = board::kSymbolCharset;
    view.layout = {.id = 9, .code_page = 1253};
    board.KeyboardChanged();
    EXPECT_EQ(val.KEYSEQUENCE[0], 'Q');
    EXPECT_EQ(board.DefaultSymbols(-1, 1, 1), "A");
}

TEST_F(BoardSymbols, UndoRestoresTheSymbolsWithTheirKeys) {
    ASSERT_EQ(board.SetSymbols("QWERTYUIO"), 0);
    // Each Snapshot records the symbols, so undoing the second set restores both KEYSEQUENCE and
    // the keys that type it.
    board.Snapshot();
    ASSERT_EQ(board.SetSymbols("ZXCVBNMLK"), 0);
    board.Snapshot();
    board.UndoRedo(-1);
    EXPECT_EQ(val.KEYSEQUENCE[0], 'Q');
    EXPECT_EQ(board.symbol_keys()[0], 'Q');
}

// Built without the fixture so no puzzle is loaded; ValueText of 0 is a blank in letter mode.
TEST(BoardValueText, FiveInLetterModeIsE) {
    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};
    board::BoardSwitches switches{};
    board_test::RecordingView view;
    board::Board board{view, {val, puzzle, strikeouts}, switches};
    board.InitBoard();
    board.SetLetterMode(true);
    EXPECT_EQ(board.ValueText(5), 'E');
    EXPECT_EQ(board.ValueText(0), ' ');
    board.SetLetterMode(false);
    EXPECT_EQ(board.ValueText(5), '5');
}

}  // namespace
