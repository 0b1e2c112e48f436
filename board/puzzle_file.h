// The puzzle file: reading every version the program has written (and text
// files through the recogniser), and writing version 8. The caller opens and
// closes files; these work on the bytes.
#pragma once

#include <string>
#include <string_view>

#include "board/puzzle_blocks.h"

namespace board {

class Board;

inline constexpr std::size_t kMaxTextFileBytes = 5000;
inline constexpr std::size_t kRawValuesBelow = 91;
inline constexpr std::size_t kPuzzleFileSize = 1638;

struct PuzzleFileResult {
    // 0 failure, 1 raw values or text, 2 header and values, 3 old state block,
    // 4 old state block and strike-outs, 5 state block, 6 state block and
    // strike-outs. When peeking: the file's FLFLAGS.
    int code = 0;
    bool newer_version = false;  // written by a newer program: offer the web site
    bool bad_version = false;    // version outside 1-1000: the caller beeps
};

// Reads the file `path` whose whole contents are `bytes`. Only blocks read
// whole are applied; a failure changes nothing. With no `puzzle` it only
// peeks at the header and changes nothing at all. A ".txt" file goes to the
// board's recogniser (the board must work on `val` and `*puzzle`). FILENAME
// gets the file's name; for the working-puzzle file the caller replaces it.
PuzzleFileResult ReadPuzzleFile(std::string_view path, std::string_view bytes, VAL& val,
                                Board* board, STRIKEOUTS* strikeouts, PUZZLE* puzzle);

// The version-8 file of the blocks: 1638 bytes. FLFLAGS are written as they
// stand (a negative value as 0); CAPTION and FONTFACE blank-padded.
std::string WritePuzzleFile(const VAL& val, const PUZZLE& puzzle, const STRIKEOUTS& strikeouts);

// The caption a saved puzzle without one takes: the file name without folder
// and extension, cut to fit CAPTION.
std::string caption_from_file_name(std::string_view path);

}  // namespace board
