/*
 * Turns a cell value into its one-character display text: a digit, or in letter mode the value's
 * symbol, and a blank outside 1-9.
 */
#include "board/value_text.h"

namespace board {

char value_char(int value, bool letter_mode, const KeySequence& keys) {
    if (value < 1 || value > 9) return ' ';
    return letter_mode ? letter_symbol(keys, value) : static_cast<char>('0' + value);
}

std::string ValueText(const VAL& val, const PUZZLE& puzzle, int value) {
    return std::string(1, value_char(value, is_letter_mode(puzzle), val.KEYSEQUENCE));
}

}  // namespace board
