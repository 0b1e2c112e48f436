// The one-character display text of a cell value, shared by the cells, the
// text writers and printing.
#pragma once

#include <string>

#include "board/puzzle_blocks.h"

namespace board {

// A symbol byte that cannot stand for a value: code 0, 1 or a blank.
constexpr bool is_missing_symbol(unsigned char symbol) {
    return symbol <= 1 || symbol == ' ';
}

// The letter-mode symbol of value d (1-9); a missing symbol reads as "A".."I".
constexpr char letter_symbol(const KeySequence& keys, int digit) {
    const unsigned char symbol = keys[digit - 1];
    return static_cast<char>(is_missing_symbol(symbol) ? 'A' + digit - 1 : symbol);
}

// Value 0 (and anything outside 0-9) is " "; 1-9 is the digit, or in letter
// mode the value's symbol.
char value_char(int value, bool letter_mode, const KeySequence& keys);
std::string ValueText(const VAL& val, const PUZZLE& puzzle, int value);

}  // namespace board
