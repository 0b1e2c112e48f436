// Qt keys in the board's key numbering. Digits, letters and the named keys get
// their codes; number-pad digits their own (96-105). The keys of the digit row
// are their digits on every keyboard layout, as the digit keys of the board
// are physical keys. Every other key is known by the character it typed, as a
// Windows-1252 byte.
#pragma once

#include <QString>
#include <cstdint>

#include "board/key_input.h"

class QKeyEvent;

namespace board_view {

// The board's code of a Qt key; 0 for a key that has none (punctuation and
// other characters are read from the text they type).
int key_code_of(int qt_key, bool keypad);

// The digit code ("0".."9" = 48..57) of a key of the digit row, from the
// key's native scan code; 0 for any other key or when the platform gives none.
int digit_row_code(quint32 native_scan_code);

// The byte a typed text stands for: 0 for no text or a control character,
// kUnmappedCharacter for a character outside the code page (never a symbol,
// so it gets the error beep a foreign character deserves).
inline constexpr std::uint8_t kUnmappedCharacter = 1;
std::uint8_t typed_byte(const QString& text);

board::KeyInput key_input_of(const QKeyEvent& event);

// The menu key and Shift+F10: the keys that ask for the cell's menu.
bool asks_for_cell_menu(const QKeyEvent& event);

}  // namespace board_view
