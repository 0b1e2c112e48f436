/*
 * Checks the puzzle file writer and reader as a pair. Random blocks written by WritePuzzleFile
 * must come back unchanged through ReadPuzzleFile. Hand-built byte strings cover older versions,
 * truncation, bare 82-byte value files and text handed to the board's recogniser. The returned
 * code tells how far the read got: 0 is a failure, 1 a raw or text grid, 2 only the header, 5 the
 * header and puzzle block, and 6 all three blocks, while the older layouts give 3 or 4. A header
 * read with no blocks to fill returns the file's FLFLAGS and changes nothing.
 */
#include "board/puzzle_file.h"

#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "board/block_bytes.h"
#include "board/text_fields.h"
#include "tests/board/board_fixture.h"

namespace {

using board::PuzzleFileResult;

// These are the three blocks a read can fill. They are value-initialised, so any field a read
// leaves alone stays zero.
struct Blocks {
    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};
};

std::string random_text(std::mt19937& rng, std::size_t max) {
    // The length runs from 0 to max, and callers keep max small enough for the text and its
    // terminator to fit a 32-byte field.
    std::string text(std::uniform_int_distribution<std::size_t>(0, max)(rng), 'x');
    // Printable Windows-1252 bytes, no trailing blank (written padding trims it).
    for (char& c : text) c = static_cast<char>(std::uniform_int_distribution<int>(33, 255)(rng));
    return text;
}

Blocks random_blocks(std::mt19937& rng) {
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Blocks b;
    // The loop fills index kCells + 1 as well, so the last array entry also takes part in the byte
    // comparisons.
    for (int k = 1; k <= board::kCells + 1; ++k) {
        b.val.V[k] = static_cast<std::uint8_t>(any(0, 9));
        b.puzzle.ORG[k] = static_cast<std::uint8_t>(any(0, 9));
        b.puzzle.FLAGS[k] = any(0, 3);
        b.puzzle.COLOR[k] = any(0, 16777215);
        b.puzzle.CURTIP[k] = any(0, 511);
        b.puzzle.ORGTIP[k] = any(0, 511);
    }
    b.val.FLFLAGS = any(0, 0x7FFFFFF);  // bit 27 and the sign left out
    b.val.DWTIME = any(0, 1 << 30);
    b.val.DWKEYPRESSED = any(-1000, 1000);
    b.val.CHARSET = any(0, 255);
    board::set_field_text(b.val.CAPTION, random_text(rng, 31));
    board::set_field_text(b.val.FONTFACE, "Face" + random_text(rng, 20));
    for (int i = 0; i < 9; ++i)
        b.val.KEYSEQUENCE[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(any(33, 255));
    b.puzzle.MODUS = any(0, 0x11);
    b.puzzle.SHOWTIP = any(0, 1);
    b.strikeouts.CUR = any(0, 9);
    for (auto& flag : b.strikeouts.V) flag = static_cast<std::uint8_t>(any(0, 1));
    return b;
}

// This is a full read with no board but with the strikeouts and puzzle blocks given. The last part
// of path becomes FILENAME.
PuzzleFileResult read(std::string_view bytes, Blocks& into, std::string_view path = "/tmp/a.sdk") {
    return board::ReadPuzzleFile(path, bytes, into.val, nullptr, &into.strikeouts, &into.puzzle);
}

TEST(PuzzleFile, WriteThenReadGivesTheSameBlocks) {
    std::mt19937 rng(14);
    for (int round = 0; round < 200; ++round) {
        const Blocks written = random_blocks(rng);
        const std::string bytes =
            board::WritePuzzleFile(written.val, written.puzzle, written.strikeouts);
        ASSERT_EQ(bytes.size(), board::kPuzzleFileSize);
        Blocks read_back;
        const auto result = read(bytes, read_back);
        // Code 6 means the header, the puzzle block and the strikeouts were all taken from the
        // file.
        ASSERT_EQ(result.code, 6);
        EXPECT_FALSE(result.newer_version);
        EXPECT_EQ(board::field_text(read_back.val.CAPTION), board::field_text(written.val.CAPTION));
        EXPECT_EQ(board::field_text(read_back.val.FONTFACE),
                  board::field_text(written.val.FONTFACE));
        // Everything else byte for byte, the header fields as written.
        board::VAL expected = written.val;
        // The writer stores its own header values whatever the block held. The texts are compared
        // as text above, because the bytes after a terminator are only padding.
        expected.SIZE = 192;
        expected.LPHEADER = 12;
        expected.LPDATA = 110;
        expected.WDATA = 82;
        expected.DWVERSION = 8;
        expected.NSIZE = 98;
        expected.CAPTION = read_back.val.CAPTION;
        expected.FONTFACE = read_back.val.FONTFACE;
        EXPECT_EQ(board::encode_val(read_back.val), board::encode_val(expected));
        EXPECT_EQ(board::encode_puzzle(read_back.puzzle), board::encode_puzzle(written.puzzle));
        EXPECT_EQ(board::encode_strikeouts(read_back.strikeouts),
                  board::encode_strikeouts(written.strikeouts));
        // FILENAME keeps only the last part of the path passed to read.
        EXPECT_EQ(board::field_text(read_back.puzzle.FILENAME), "a.sdk");
    }
}

TEST(PuzzleFile, WritesTheVersion8Layout) {
    Blocks b;
    board::set_field_text(b.val.CAPTION, "Easy  ");
    b.val.FLFLAGS = -5;
    b.strikeouts.CUR = 7;
    const std::string bytes = board::WritePuzzleFile(b.val, b.puzzle, b.strikeouts);
    EXPECT_EQ(bytes.substr(0, 14), std::string("\xC0\0\x0C\0\x6E\0\x52\0\x08\0\0\0\x62\0", 14));
    EXPECT_EQ(bytes.substr(14, 4), std::string(4, '\0'));  // negative FLFLAGS as 0
    // The caption loses its trailing blanks and gets a terminator, and the rest of the 32-byte
    // field is blank padding ending in a zero byte. The empty FONTFACE below has the same shape.
    EXPECT_EQ(bytes.substr(18, 32), std::string("Easy\0", 5) + std::string(26, ' ') + '\0');
    EXPECT_EQ(bytes.substr(58, 32), std::string(1, '\0') + std::string(30, ' ') + '\0');
    EXPECT_EQ(bytes.substr(192, 4), std::string("\x7A\x05\0\0", 4));
    // CUR = 7 lands in the strikeouts block, which is written from 1598 on.
    EXPECT_EQ(bytes.substr(1598, 8), std::string("\x24\0\0\0\x07\0\0\0", 8));
}

TEST(PuzzleFile, ReadOnlyBitIsWrittenAsItStandsAndClearedOnRead) {
    Blocks b;
    b.val.FLFLAGS = board::kReadOnly | 3;
    const std::string bytes = board::WritePuzzleFile(b.val, b.puzzle, b.strikeouts);
    Blocks peeked;
    // A peek hands back FLFLAGS exactly as stored, kReadOnly included. The full read below clears
    // that bit and keeps the rest, which is 3.
    EXPECT_EQ(board::ReadPuzzleFile("p.sdk", bytes, peeked.val, nullptr, nullptr, nullptr).code,
              board::kReadOnly | 3);
    Blocks loaded;
    read(bytes, loaded);
    EXPECT_EQ(loaded.val.FLFLAGS, 3);
}

// A file of the given version with a header whose FLFLAGS and caption are set.
std::string old_file(int version, std::int32_t flags) {
    // Byte 8 is the low byte of DWVERSION. Cutting at 192 keeps only the header, so the result is
    // a header-only file unless a test appends blocks.
    Blocks b;
    b.val.FLFLAGS = flags;
    board::set_field_text(b.val.CAPTION, "Old");
    board::set_field_text(b.val.FONTFACE, "Courier");
    b.val.V[1] = 4;
    std::string bytes = board::WritePuzzleFile(b.val, b.puzzle, b.strikeouts);
    bytes[8] = static_cast<char>(version);
    return bytes.substr(0, 192);
}

// Gives the four bytes of a length or count field, as the tests append them after the header.
std::string long_bytes(std::int32_t value) {
    std::array<std::uint8_t, 4> b{};
    board::write_long(value, b);
    return std::string(b.begin(), b.end());
}

TEST(PuzzleFile, PeekLeavesEverythingAsItWas) {
    // Random contents make it likely that any write done by a peek would show up in the encoded
    // bytes.
    Blocks b = random_blocks(*std::make_unique<std::mt19937>(3));
    const auto before = board::encode_val(b.val);
    const auto result =
        board::ReadPuzzleFile("x.sdk", old_file(8, 0x123), b.val, nullptr, nullptr, nullptr);
    EXPECT_EQ(result.code, 0x123);
    EXPECT_EQ(board::encode_val(b.val), before);
}

TEST(PuzzleFile, Version6FlagsPeekAsReadOnly) {
    Blocks b;
    // A version 6 header peeks as kReadOnly whatever its flags are, while version 7 reports the
    // stored 5.
    EXPECT_EQ(board::ReadPuzzleFile("x.sdk", old_file(6, 5), b.val, nullptr, nullptr, nullptr).code,
              board::kReadOnly);
    EXPECT_EQ(board::ReadPuzzleFile("x.sdk", old_file(7, 5), b.val, nullptr, nullptr, nullptr).code,
              5);
}

TEST(PuzzleFile, VersionsBelow6KeepTheHeaderAndFontOfTheBoard) {
    Blocks b;
    board::set_field_text(b.val.CAPTION, "Mine");
    board::set_field_text(b.val.FONTFACE, "Board font");
    b.val.FLFLAGS = 9;
    b.puzzle.COLOR[2] = 77;
    // This is the version 4 layout: the header, then a 742-byte puzzle block after its length,
    // then a strikeouts block of length 36 holding CUR 6 and 32 flag bytes. The board keeps its
    // own caption and font, FLFLAGS becomes 0, and COLOR, which this block lacks, is cleared.
    std::string file = old_file(4, 3) + long_bytes(742) + std::string(742, '\0');
    file[196 + 4 + 1] = 5;  // ORG of cell 2
    file += long_bytes(36) + long_bytes(6) + std::string(32, '\1');
    ASSERT_EQ(read(file, b).code, 4);
    EXPECT_EQ(board::field_text(b.val.CAPTION), "Mine");
    EXPECT_EQ(board::field_text(b.val.FONTFACE), "Board font");
    EXPECT_EQ(b.val.FLFLAGS, 0);
    EXPECT_EQ(b.val.V[1], 4);
    EXPECT_EQ(b.puzzle.ORG[2], 5);
    EXPECT_EQ(b.puzzle.COLOR[2], 0);
    EXPECT_EQ(b.strikeouts.CUR, 6);
}

TEST(PuzzleFile, OldColourBlockGivesOnlyTheColours) {
    Blocks b;
    b.puzzle.ORG[1] = 3;
    // A version 2 file carries only a 1024-byte colour block. Cell 1's colour comes from its first
    // four bytes, and ORG is left untouched.
    std::string colours = long_bytes(255);
    colours += std::string(1024 - 4, '\0');
    const std::string file = old_file(2, 0) + long_bytes(1024) + colours;
    ASSERT_EQ(read(file, b).code, 3);
    EXPECT_EQ(b.puzzle.COLOR[1], 255);
    EXPECT_EQ(b.puzzle.ORG[1], 3);
}

TEST(PuzzleFile, FileWithoutFontFaceTakesTheBoardsFontAndSymbols) {
    Blocks b;
    board::set_field_text(b.val.FONTFACE, "Board font");
    b.val.CHARSET = 204;
    b.val.KEYSEQUENCE[0] = 0xC0;
    Blocks other;
    other.val.CHARSET = 0;
    // other keeps an empty FONTFACE, so the written file has no font face.
    std::string file = board::WritePuzzleFile(other.val, other.puzzle, other.strikeouts);
    ASSERT_EQ(read(file, b).code, 6);
    EXPECT_EQ(board::field_text(b.val.FONTFACE), "Board font");
    EXPECT_EQ(b.val.CHARSET, 204);
    EXPECT_EQ(b.val.KEYSEQUENCE[0], 0xC0);
    // An Arial digit puzzle keeps its face but the board's symbols.
    board::set_field_text(other.val.FONTFACE, "ARIAL");
    file = board::WritePuzzleFile(other.val, other.puzzle, other.strikeouts);
    ASSERT_EQ(read(file, b).code, 6);
    EXPECT_EQ(board::field_text(b.val.FONTFACE), "ARIAL");
    EXPECT_EQ(b.val.KEYSEQUENCE[0], 0xC0);
}

TEST(PuzzleFile, NewerVersionLoadsAndIsReported) {
    Blocks b;
    // A version above 8 still loads its header, values included, and sets newer_version.
    const auto result = read(old_file(9, 0), b);
    EXPECT_EQ(result.code, 2);
    EXPECT_TRUE(result.newer_version);
    EXPECT_EQ(b.val.V[1], 4);
}

TEST(PuzzleFile, VersionOutsideTheRangeFailsAndChangesNothing) {
    for (const int version : {0, -1, 1001}) {
        Blocks b;
        std::string file = old_file(8, 0);
        const std::string v = long_bytes(version);
        // The whole DWVERSION is replaced, so -1 and 1001 reach the range check exactly as
        // written.
        file.replace(8, 4, v);
        const auto result = read(file, b);
        EXPECT_EQ(result.code, 0);
        EXPECT_TRUE(result.bad_version);
        EXPECT_EQ(b.val.DWVERSION, 0);
    }
}

TEST(PuzzleFile, RawValuesFile) {
    Blocks b;
    // 82 bytes with no header are read as bare values, with byte k − 1 going to V[k].
    std::string raw(82, '\0');
    raw[0] = 5;
    raw[80] = 9;
    ASSERT_EQ(read(raw, b).code, 1);
    EXPECT_EQ(b.val.V[1], 5);
    EXPECT_EQ(b.val.V[81], 9);
    EXPECT_EQ(b.val.WDATA, 82);
    EXPECT_EQ(read("", b).code, 0);
    // The same bytes give 0 when peeked under another path with no blocks to fill.
    EXPECT_EQ(board::ReadPuzzleFile("r", raw, b.val, nullptr, nullptr, nullptr).code, 0);
}

TEST(PuzzleFile, HeaderSizeNeverReachesBeyondTheHeader) {
    for (const int nsize : {0xFFFF, 0, 1, 20}) {
        Blocks b;
        board::set_field_text(b.val.FONTFACE, "Kept");
        std::string file = old_file(8, 0x42);
        // NSIZE is the 16-bit field at 12, low byte first. FLFLAGS needs an NSIZE of at least 6
        // and the caption needs at least 20, so 0 and 1 take neither and 20 takes both, while
        // 0xFFFF is held to the header.
        file[12] = static_cast<char>(nsize & 0xFF);
        file[13] = static_cast<char>(nsize >> 8);
        ASSERT_EQ(read(file, b).code, 2) << nsize;
        EXPECT_EQ(b.val.V[1], 4);
        // Only the fields NSIZE covers come from the file.
        EXPECT_EQ(b.val.FLFLAGS, nsize >= 6 ? 0x42 : 0) << nsize;
        EXPECT_EQ(board::field_text(b.val.CAPTION), nsize >= 20 ? "Old" : "") << nsize;
    }
}

TEST(PuzzleFile, TruncatedFilesApplyOnlyWholeBlocks) {
    std::mt19937 rng(7);
    const Blocks written = random_blocks(rng);
    const std::string full =
        board::WritePuzzleFile(written.val, written.puzzle, written.strikeouts);
    const Blocks old = random_blocks(rng);
    // From 91 bytes on, each prefix of the file is read into a fresh copy of a second random set.
    for (std::size_t n = 91; n <= full.size(); ++n) {
        Blocks b = old;
        const int code = read(full.substr(0, n), b).code;
        // Below 192 bytes there is no whole header, and below 1598 there is only the header. The
        // puzzle block ends at 1598 and the strikeouts at 1638, so a block counts only once every
        // byte of it is present.
        const int expected = n < 192 ? 0 : n < 1598 ? 2 : n < 1638 ? 5 : 6;
        ASSERT_EQ(code, expected) << n;
        const bool puzzle_read = code >= 5;
        EXPECT_EQ(board::encode_puzzle(b.puzzle),
                  board::encode_puzzle(puzzle_read ? written.puzzle : old.puzzle))
            << n;
        EXPECT_EQ(board::encode_strikeouts(b.strikeouts),
                  board::encode_strikeouts(code == 6 ? written.strikeouts : old.strikeouts))
            << n;
        // A failed read must leave VAL alone. After a partial read VAL already holds the header,
        // so it is not compared there.
        if (code == 0) {
            EXPECT_EQ(board::encode_val(b.val), board::encode_val(old.val)) << n;
        }
    }
}

TEST(PuzzleFile, TextsFromTheFileAreAlwaysTerminated) {
    std::string file = old_file(8, 0);
    // Both text fields are filled to all 32 bytes, which leaves no terminator in the file.
    file.replace(18, 32, std::string(32, 'C'));
    file.replace(58, 32, std::string(32, 'F'));
    Blocks b;
    ASSERT_EQ(read(file, b, "/dir/" + std::string(100, 'n') + ".sdk").code, 2);
    // The reader keeps 31 characters and adds the terminator itself. FILENAME keeps 63 characters
    // of the 100-character name.
    EXPECT_EQ(board::field_text(b.val.CAPTION), std::string(31, 'C'));
    EXPECT_EQ(board::field_text(b.val.FONTFACE), std::string(31, 'F'));
    EXPECT_EQ(board::field_text(b.puzzle.FILENAME), std::string(63, 'n'));
}

TEST(PuzzleFile, CaptionFromFileName) {
    // The extension after a dot in the file name is dropped, while a dot in the directory is not
    // treated as one, and the result is cut to 31 characters.
    EXPECT_EQ(board::caption_from_file_name("/home/u/Easy one.sdk"), "Easy one");
    EXPECT_EQ(board::caption_from_file_name("/home/u.d/Plain"), "Plain");
    EXPECT_EQ(board::caption_from_file_name(std::string(40, 'x') + ".sdk"), std::string(31, 'x'));
}

class TextPuzzleFile : public board_test::BoardFixture {
  protected:
    // Unlike read above, this passes the board, so bytes that are not a puzzle file go to the
    // board's text recogniser.
    int read_text(std::string_view bytes) {
        return board::ReadPuzzleFile("/d/Grid.TXT", bytes, val, &board, &strikeouts, &puzzle).code;
    }
};

TEST_F(TextPuzzleFile, LoadsThroughTheRecogniser) {
    load();
    // A text grid loads with code 1, switches the puzzle to edit mode and names FILENAME after the
    // last part of the path.
    ASSERT_EQ(read_text(board_test::kSolution), 1);
    EXPECT_EQ(val.V[3], 4);
    EXPECT_TRUE(board::is_edit_mode(puzzle));
    EXPECT_EQ(board::field_text(puzzle.FILENAME), "Grid.TXT");
}

TEST_F(TextPuzzleFile, NoPuzzleOrTooLongFailsAndKeepsTheBoard) {
    load();
    const auto before = board::encode_val(val);
    EXPECT_EQ(read_text("nothing to see"), 0);
    // A grid the recogniser knows is still refused when 5000 blanks follow it.
    EXPECT_EQ(read_text(std::string(board_test::kSolution) + std::string(5000, ' ')), 0);
    EXPECT_EQ(board::encode_val(val), before);
    EXPECT_FALSE(board::is_edit_mode(puzzle));
}

}  // namespace
