// The text recogniser: turns pasted or loaded text into the 81 values of a
// puzzle, with its caption and whether it was written in letters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/symbols.h"

namespace board {

inline constexpr std::size_t kMaxRecognisedText = 2000;

struct RecognisedPuzzle {
    std::array<std::uint8_t, 81> values{};  // 0 = empty
    std::string caption;                    // as it stands in the text
    bool letter_mode = false;               // the values were written as letters or symbols
};

// `symbols` are the nine current letter-mode symbols in upper case, `charset`
// their character set. Nothing when the text holds no puzzle. Rows written as
// separated fields (a spreadsheet's export) are read by their fields; a text
// in fields that does not read so is taken only as a grid of exactly nine by
// nine characters, never by positions that belong to no cell.
std::optional<RecognisedPuzzle> recognise_puzzle(std::string_view text, const Symbols& symbols,
                                                 int charset);

// The lenient copy tried when the rules find nothing: "#" lines dropped,
// other lines cut at "#", trailing blanks and tabs trimmed, and a line longer
// than 81 cut to 81 when its 82nd character is a blank, tab, ":", ";" or ",".
std::string cleaned_text(std::string_view text);

}  // namespace board
