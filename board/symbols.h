// Letter-mode symbols: the defaults for a keyboard's code page, the keys that
// type them, and the checks a new symbol set must pass. Symbols are single
// bytes in the keyboard's code page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/puzzle_blocks.h"

namespace board {

using Symbols = std::array<std::uint8_t, 9>;
// For each symbol the key code that types it; kNoKey = none.
using SymbolKeys = std::array<int, 9>;
inline constexpr int kNoKey = 255;
// Character set of a font that offers only its own symbols.
inline constexpr int kSymbolCharset = 2;

// The character set that goes with a Windows code page (0 = Western).
int charset_of_code_page(int code_page);
// Defaults are base + 1 .. base + 9: "A".."I" for base 64, the first nine
// letters of the Cyrillic, Greek, Hebrew and Arabic code pages otherwise.
int symbol_base_of_charset(int charset);
Symbols default_symbols(int charset);

// Nine symbols from KEYSEQUENCE, a missing one (code 0, 1, blank) replaced by
// "A".."I" at its position.
Symbols symbols_of(const KeySequence& keys);

// Checks nine entries of `width` bytes each (only the first byte counts):
// 0 when valid, else the 1-based position of the first entry that is missing
// or repeats an earlier one.
int check_symbol_entries(std::string_view text, int width, Symbols& out);

// Entries of `width` bytes (at least 1), each a symbol padded with blanks.
std::string symbol_entries(const Symbols& symbols, int count, int width);

// Upper case within the symbol's character set (Western and Cyrillic; other
// sets change only ASCII letters).
std::uint8_t upper_symbol(std::uint8_t symbol, int charset);

}  // namespace board
